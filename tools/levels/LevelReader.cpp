/*
 * Builds a LevelModel by entering the level in the running game and recording what happens there.
 * The constructor gathers the obstacles, items and colours, and Read then takes the starting
 * state, describes the items, watches one full-length run and turns the obstacles into distance
 * fields. The order matters: the watched positions are added to items that must exist by then, and
 * the fields are made from the colliders where that run leaves them. Obstacles and items are
 * matched to their recordings by index, so the gathered lists stay unchanged throughout.
 */
#include "core/api/ServiceLocator.h"
#include "gameplay/api/IPlayerManager.h"
#include "gameplay/bonus/CollectibleBonus.h"
#include "gameplay/interactables/ColorChanger.h"
#include "gameplay/interactables/ColorSwitcher.h"
#include "gameplay/obstacles/ColorObstacle.h"
#include "gameplay/powerups/PowerUp.h"
#include "gameplay/powerups/PowerUpEffects.h"
#include "platform/physics/Colliders.h"
#include "platform/world/Scenes.h"
#include "runs/api/Goal.h"
#include "tools/levels/LevelModel.h"
#include "tools/levels/Render.h"

namespace QuillfenGames::VeltrimPlok {

/// Fills a model from the level's scene, and from watching what moves in it.
class LevelModel::Reader {
public:
    Reader(LevelModel& model, HeadlessGame& game, int levelId) : _model(model), _game(game) {
        game.Pilot().Enter(levelId);
        _model._bounds = LevelBounds();
        _obstacles = Scenes::FindAll<DealDamageOnCollision>();
        _interactables = Scenes::FindAll<Interactable>();
        // Taken and Touching have 32 bits, one for each item.
        if (_interactables.size() > 32)
            throw std::runtime_error("The solver follows 32 eyes, pickups and goals at most.");

        // The starting colour gets index 0, which is what State::Color begins with; the loop
        // leaves it out so that it is not listed twice.
        _colors = {Service<IColorController>().CurrentColor()};
        for (const std::string& name : Content::Names(LevelColor::Folder, ".yaml")) {
            if (const auto color = Assets::Load<LevelColor>(name); color != _colors.front())
                _colors.push_back(color);
        }
    }

    void Read() {
        SceneObject& player = *Service<IPlayerManager>().GetPlayer();
        const auto& movement = player.Get<PlokerMovement>();
        // The level's first frame has already turned it once.
        const Vec2 pivot = movement.StartingPosition();
        _model._start = {.Pivot = pivot,
                         .Angle = AngleOf(movement.Pivot1()->Position() - pivot),
                         .Speed = movement.RotationSpeed(),
                         .Turning = static_cast<int8_t>(movement.RotationDirection())};
        // Turning back by one frame uses the speed and direction set just above, so they have to
        // be in place first.
        _model._start = _model.Start(-1);

        for (Interactable* interactable : _interactables)
            _model._items.push_back(ItemOf(*interactable));
        // The watched run never taps to avoid anything, so the character's collider is switched
        // off for it.
        player.Get<Collider>().SetEnabled(false);
        const auto poses = WatchARun();
        ReadObstacles(poses);
    }

private:
    int IndexOf(Asset<LevelColor> color) const {
        return static_cast<int>(std::ranges::find(_colors, color) - _colors.begin());
    }

    Item ItemOf(Interactable& interactable) const {
        const SceneObject& object = interactable.Object();
        // Goal or Bonus is only the first guess; the component checks below replace it for colour
        // changes and power-ups.
        Item item{.Kind = object.Find<Goal>() ? Kind::Goal : Kind::Bonus,
                  .Radius = object.Get<CircleCollider>().Radius() * object.WorldScale().x};
        const auto* eye = object.Find<ColorChanger>();
        const auto* switcher = object.Find<ColorSwitcher>();
        if (eye || switcher) {
            item.Kind = Kind::ColorChange;
            // One entry for each colour, in the order of _colors. An eye gives the same target
            // everywhere, such as {1, 1}, while a switcher's answer depends on the colour before,
            // such as {1, 0}.
            for (const auto& color : _colors)
                item.NextColor.push_back(
                    static_cast<uint8_t>(IndexOf(eye ? eye->TargetColor() : switcher->ColorAfter(color))));
        } else if (const auto* powerUp = object.Find<PowerUp>()) {
            const PowerUpEffect* effect = powerUp->Effect().Get();
            const auto* speed = dynamic_cast<const PowerUpEffect_ModifyRotationSpeed*>(effect);
            item.Kind = speed                                                ? Kind::Speed
                        : dynamic_cast<const PowerUpEffect_Phasing*>(effect) ? Kind::Phasing
                                                                             : Kind::Shapeshift;
            // The loop below counts a started frame as a whole one: a duration of 0.05 at 0.02 a
            // frame is counted at 0, 0.02 and 0.04, which makes 3 frames.
            item.SpeedChange = speed ? speed->IncreaseAmount() : 0;
            // Summed as the game sums it, rounding errors and all.
            for (float timer = 0; timer < effect->Duration; timer += Time::Delta())
                ++item.EffectFrames;
        }
        return item;
    }

    /// Taps once, and notes where each obstacle and item is after each frame from then on.
    std::vector<std::vector<Affine>> WatchARun() {
        _game.Pilot().AwaitFrame(30);
        Service<IPlayerManager>().GetPlayer()->Get<PlokerMovement>().SwitchPivot();

        std::vector<std::vector<Affine>> poses(_obstacles.size());
        // Entry 0 is the world after the first frame that follows the tap, which matches
        // State::Frame. The model uses the same recording whichever frame a run's first tap is in.
        for (int frame = 0; frame < LongestRun; ++frame) {
            _game.Frame();
            for (size_t i = 0; i < _obstacles.size(); ++i)
                poses[i].push_back(_obstacles[i]->Object().LocalToWorld());
            for (size_t i = 0; i < _interactables.size(); ++i)
                _model._items[i].Positions.push_back(_interactables[i]->Object().Position());
        }
        for (Item& item : _model._items) {
            // Only an item that is in exactly the same place in every frame counts as resting.
            // PositionAt then returns its one position for any frame.
            if (std::ranges::count(item.Positions, item.Positions.front()) == LongestRun)
                item.Positions.resize(1);
        }
        return poses;
    }

    void ReadObstacles(const std::vector<std::vector<Affine>>& poses) {
        // The added 4 is 2 on each side, so that the fields also cover places a little outside the
        // bounds.
        const Rect area = Rect::Around(_model._bounds.Center(), _model._bounds.Size() + 4.0f);
        _model._solid = DistanceField(area);
        // This also sets ColorCount, which the loop over the colours below depends on.
        _model._resting.assign(_colors.size(), _model._solid);

        for (size_t i = 0; i < _obstacles.size(); ++i) {
            const SceneObject& object = _obstacles[i]->Object();
            const Collider& collider = object.Get<Collider>();
            const auto* colored = object.Find<ColorObstacle>();
            // No level colour has the index -1, so an obstacle without a colour harms in all of
            // them.
            const int color = colored ? IndexOf(colored->Color()) : -1;
            const bool phaseable = object.Layer() == "Obstacles";

            // The collider stands in the last recorded pose, so that is the pose its outline is
            // taken in and the others are compared with.
            const Affine& now = poses[i].back();
            const auto isNow = [&](const Affine& pose) {
                return pose.X == now.X && pose.Y == now.Y && pose.Origin == now.Origin;
            };
            if (!std::ranges::all_of(poses[i], isNow)) {
                Mover& mover = _model._movers.emplace_back(
                    Mover{DistanceField(DistanceField::ReachOf(collider)), {}, color, phaseable});
                mover.Field.Add(collider);
                for (const Affine& pose : poses[i]) {
                    // Leads from the last pose to this one, and its inverse takes a point of this
                    // frame into the field. If the obstacle was 3 to the left of its last place,
                    // the point is moved 3 to the right.
                    const Affine toWorld = pose * now.Inverse();
                    // Distances in the field are in the scale of the last pose. For an obstacle
                    // twice as large in this frame the unit is 2, and 0.4 in the field means 0.8
                    // in the world. If the axes differ, the shorter one gives the more careful
                    // distance.
                    mover.Poses.emplace_back(toWorld.Inverse(),
                                             std::min(glm::length(toWorld.X), glm::length(toWorld.Y)));
                }
                continue;
            }
            // An obstacle is harmless in its own colour: with three colours, one of colour 1 goes
            // into fields 0 and 2.
            for (int other = 0; other < _model.ColorCount(); ++other) {
                if (other != color)
                    _model._resting[other].Add(collider);
            }
            if (!phaseable)
                _model._solid.Add(collider);
        }
    }

    LevelModel& _model;
    HeadlessGame& _game;
    std::vector<DealDamageOnCollision*> _obstacles;
    std::vector<Interactable*> _interactables;
    /// The starting colour first.
    std::vector<Asset<LevelColor>> _colors;
};

// The reader lives only for this statement, and the model keeps nothing that points to it or to
// the game.
LevelModel::LevelModel(HeadlessGame& game, int levelId) {
    Reader(*this, game, levelId).Read();
}

} // namespace QuillfenGames::VeltrimPlok
