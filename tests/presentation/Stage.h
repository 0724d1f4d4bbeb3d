#pragma once

#include "core/api/ServiceLocator.h"
#include "gameplay/api/IPlayerManager.h"
#include "gameplay/movement/PlokerMovement.h"
#include "playerdata/api/IPreferencesController.h"
#include "runs/api/ILevelManager.h"
#include "tests/support/EngineTest.h"

namespace QuillfenGames::VeltrimPlok {

MATCHER_P3(IsWithinOf, tolerance, x, y, "") {
    *result_listener << "which is (" << arg.x << ", " << arg.y << ")";
    return glm::distance(arg, Vec2(x, y)) <= tolerance;
}

inline auto IsAt(double x, double y) {
    return IsWithinOf(0.001, x, y);
}

/// The services that a level's presentation reads, with an active level but no scene.
template <class Base = Testing::EngineTest>
class Stage : public Base {
protected:
    struct Players final : Tracked, IPlayerManager {
        Ref<SceneObject> Player;

        Ref<SceneObject> GetPlayer() const override { return Player; }
        void Respawn() override { onPlayerRespawned.Raise({Player}); }
    };

    Stage() {
        this->Spawn("components: [PreferencesController_Default]");
        ServiceLocator::Current().Register(players);
        EnterLevel("");
    }

    /// Unless the fields say otherwise, the level is turned clockwise on a landscape screen.
    void EnterLevel(const std::string& fields) {
        if (auto* previous = TryService<ILevelManager>())
            ServiceLocator::Current().Unregister(*previous);
        this->Spawn("components: [LevelManager_Default: {_levelOrder: {_order: [{_id: 1, " + fields + "}]}}]");
        Service<ILevelManager>().SetActiveLevel(1);
    }

    /// A character at the origin that stands still, with its pivots one unit to either side.
    PlokerMovement& SpawnCharacter(const std::string& components = "") {
        this->AddData("templates/StageCharacter.yaml", R"(
            components: [PlokerMovement: {_pivot0: Pivot0, _pivot1: Pivot1, _rotationSpeed: 0}, HasHealth]
            children:
              - {name: Pivot0, at: [-1, 0], components: [SpriteRenderer]}
              - {name: Pivot1, at: [1, 0], components: [SpriteRenderer]})");
        players.Player = &this->Spawn("{use: StageCharacter, name: Character, components: [" + components + "]}");
        return players.Player->template Get<PlokerMovement>();
    }

    Players players;
};

} // namespace QuillfenGames::VeltrimPlok
