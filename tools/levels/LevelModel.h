#pragma once

#include "tools/harness/HeadlessGame.h"
#include "tools/levels/DistanceField.h"

#include <array>

namespace QuillfenGames::VeltrimPlok {

/// A light copy of a level, quick enough to try millions of runs in. It follows the game frame for frame, but keeps
/// the character clear of harm by a margin that a good player could keep.
class LevelModel {
public:
    static constexpr float Clearance = 0.2f;
    /// No run is followed for longer.
    static constexpr int LongestRun = 45 * LevelPilot::FrameRate;

    enum class Kind : uint8_t { Goal, Bonus, ColorChange, Speed, Phasing, Shapeshift };

    /// Something that the character may touch.
    struct Item {
        LevelModel::Kind Kind;
        float Radius = 0;
        /// For each frame of a run, or just one if it rests.
        std::vector<Vec2> Positions;
        /// For a colour change: what becomes of each colour.
        std::vector<uint8_t> NextColor;
        float SpeedChange = 0;
        int EffectFrames = 0;

        Vec2 PositionAt(int frame) const { return Positions[std::min<size_t>(frame, Positions.size() - 1)]; }
    };

    /// The game at the moment of a frame's input.
    struct State {
        Vec2 Pivot{0};
        /// Of the line from the active pivot to the other.
        float Angle = 0;
        float Speed = 0;
        /// A bit for each item.
        uint32_t Taken = 0, Touching = 0;
        /// Since the first tap.
        int16_t Frame = 0;
        int16_t PhasingLeft = 0, ShapeshiftLeft = 0;
        int8_t Turning = 1;
        uint8_t Color = 0;
        struct SpeedEffect {
            int16_t FramesLeft = 0;
            uint8_t Item = 0;
        };
        std::array<SpeedEffect, 6> SpeedEffects{};

        Vec2 FreeEnd() const { return Pivot + Direction(Angle) * 2.0f; }
    };

    enum class Fate { GoesOn, ReachesGoal, Fails };

    /// Watches the level run in the game, which must be in portrait so that the level lies as it was drawn.
    LevelModel(HeadlessGame& game, int levelId);

    /// Asks for more room than a good player needs, to find how much a level leaves.
    void KeepClear(float clearance) { _clearance = clearance; }
    /// Takes a touch that is too close to call for what it looks like, rather than as a failure, to find what the game
    /// forgives: the search keeps clear of such touches, since the real game may see them a frame apart.
    void TrustCloseTouches(bool trust) { _trustCloseTouches = trust; }
    /// Lets phasing and shapeshifting last only this share of their time, to find how much of it a level leaves.
    void ShortenChanges(float share) { _changeShare = share; }

    /// Just before a first tap in that frame since the level was loaded.
    State Start(int frame) const;
    static void Tap(State& state);
    /// On to the next frame's input.
    Fate Advance(State& state) const;

    const Rect& Bounds() const { return _bounds; }
    const std::vector<Item>& Items() const { return _items; }
    /// The bits of the items of one kind.
    uint32_t MaskOf(Kind kind) const;
    int ColorCount() const { return static_cast<int>(_resting.size()); }
    bool HasMovers() const { return !_movers.empty(); }
    /// From the resting obstacles that harm while the level has that colour.
    float Room(Vec2 point, int color) const { return _resting[color].At(point); }
    /// From those that even phasing does not pass.
    float RoomWhilePhasing(Vec2 point) const { return _solid.At(point); }

private:
    class Reader;

    struct Mover {
        /// Of the obstacle in one of its poses.
        DistanceField Field;
        /// For each frame: from the world into the field, and the length of the field's units there.
        std::vector<std::pair<Affine, float>> Poses;
        int Color;
        bool Phaseable;
    };

    void Turn(State& state) const;
    bool IsSafe(const State& state, Vec2 freeEnd) const;
    Fate TouchItems(State& state, Vec2 freeEnd) const;
    bool Use(State& state, size_t index) const;

    float _clearance = Clearance;
    float _changeShare = 1;
    bool _trustCloseTouches = false;
    Rect _bounds;
    State _start;
    std::vector<Item> _items;
    std::vector<DistanceField> _resting;
    DistanceField _solid{{}};
    std::vector<Mover> _movers;
};

} // namespace QuillfenGames::VeltrimPlok
