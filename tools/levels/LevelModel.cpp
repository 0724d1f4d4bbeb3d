/*
 * Plays a run on plain values, one frame at a time, without the game itself. A run begins with
 * Start, and then the caller alternates between an optional Tap and Advance, which turns the
 * character, checks it against the obstacles and lets it touch items. Everything that changes is
 * in State, so a search can copy a state and branch from it, while the model itself is only read.
 * Doubtful cases end as failures, so that a run found here also holds in the game.
 */
#include "tools/levels/LevelModel.h"

#include "gameplay/movement/PlokerMovement.h"

namespace QuillfenGames::VeltrimPlok {
namespace {

constexpr float EndRadius = 0.25f, BarRadius = 0.12f;
/// A touch closer to the edge than this may fall into another frame in the real game, so such runs are dropped.
constexpr float Doubt = 0.012f;
/// The solver is clear of obstacles this long before phasing or a shapeshift ends.
constexpr int SpareFrames = 8;

float DegreesPerFrame(float speed) {
    return speed * PlokerMovement::DegreesPerSpeed / LevelPilot::FrameRate;
}

template <class Distance>
bool IsClear(Vec2 pivot, Vec2 freeEnd, bool endsOnly, float clearance, Distance distanceAt) {
    const float needed = EndRadius + clearance;
    // Both ends are 1 from the middle, so with more than 1 + needed there, no point of the bar can
    // be too close. This settles most of an open level with one lookup.
    if (distanceAt((pivot + freeEnd) / 2.0f) > 1 + needed)
        return true;
    if (distanceAt(pivot) < needed || distanceAt(freeEnd) < needed)
        return false;
    // The seven samples are 0.25 apart, so an obstacle may be up to 0.125 along the bar from the
    // nearest one. The extra 0.03 makes up for that: with a clearance of 0.2, a sample of 0.35
    // still leaves about 0.327 to the bar, and 0.32 is needed.
    for (int i = 1; i < 8 && !endsOnly; ++i) {
        if (distanceAt(Lerp(pivot, freeEnd, static_cast<float>(i) / 8)) < BarRadius + clearance + 0.03f)
            return false;
    }
    return true;
}

} // namespace

LevelModel::State LevelModel::Start(int frame) const {
    State state = _start;
    // Only the angle depends on the frame; State::Frame stays 0, as it counts from the tap. A
    // frame of -1 turns back by one.
    state.Angle += DegreesPerFrame(state.Speed) * static_cast<float>(frame * state.Turning);
    return state;
}

void LevelModel::Tap(State& state) {
    state.Pivot = state.FreeEnd();
    // Seen from the new pivot, the old one lies the opposite way, so the character itself does not
    // move.
    state.Angle = WrappedAngle(state.Angle + 180);
    state.Turning = static_cast<int8_t>(-state.Turning);
}

LevelModel::Fate LevelModel::Advance(State& state) const {
    Turn(state);
    const Vec2 freeEnd = state.FreeEnd();
    // The limit comes first because it also keeps Frame within the recorded poses of the movers.
    if (state.Frame >= LongestRun - 1 || !IsSafe(state, freeEnd))
        return Fate::Fails;
    const uint8_t colorBefore = state.Color;
    const Fate fate = TouchItems(state, freeEnd);
    // The new colour has other obstacles, which the first check did not look at.
    if (state.Color != colorBefore && !IsSafe(state, freeEnd))
        return Fate::Fails;
    ++state.Frame;
    return fate;
}

uint32_t LevelModel::MaskOf(Kind kind) const {
    uint32_t mask = 0;
    for (size_t i = 0; i < _items.size(); ++i)
        mask |= static_cast<uint32_t>(_items[i].Kind == kind) << i;
    return mask;
}

void LevelModel::Turn(State& state) const {
    // The turn uses the speed from before the countdown below, so an effect of 3 frames changes
    // exactly 3 turns.
    state.Angle += DegreesPerFrame(state.Speed) * static_cast<float>(state.Turning);
    for (int16_t* left : {&state.PhasingLeft, &state.ShapeshiftLeft})
        *left = static_cast<int16_t>(std::max(*left - 1, 0));
    for (auto& effect : state.SpeedEffects) {
        if (effect.FramesLeft == 0)
            continue;
        --effect.FramesLeft;
        if (effect.FramesLeft == 0)
            state.Speed -= _items[effect.Item].SpeedChange;
    }
}

bool LevelModel::IsSafe(const State& state, Vec2 freeEnd) const {
    const bool phasing = state.PhasingLeft > SpareFrames, endsOnly = state.ShapeshiftLeft > SpareFrames;
    const DistanceField& resting = phasing ? _solid : _resting[state.Color];
    if (!IsClear(state.Pivot, freeEnd, endsOnly, _clearance, [&](Vec2 point) { return resting.At(point); }))
        return false;

    return std::ranges::all_of(_movers, [&](const Mover& mover) {
        const auto& [toField, unit] = mover.Poses[state.Frame];
        return mover.Color == state.Color || (phasing && mover.Phaseable) ||
               IsClear(state.Pivot, freeEnd, endsOnly, _clearance, [&](Vec2 point) {
                   const float distance = mover.Field.At(toField.Point(point));
                   // A field stops at Far, so a mover shrunk to a tenth would report 0.25 for
                   // everything beyond it. The floor of 0.5 keeps such distant points above the
                   // 0.45 that an end needs by default.
                   return distance < DistanceField::Far - 0.01f ? distance * unit : std::max(distance * unit, 0.5f);
               });
    });
}

LevelModel::Fate LevelModel::TouchItems(State& state, Vec2 freeEnd) const {
    const bool endsOnly = state.ShapeshiftLeft > 0;
    const uint32_t touchedBefore = std::exchange(state.Touching, 0);
    Fate fate = Fate::GoesOn;
    for (size_t i = 0; i < _items.size(); ++i) {
        const Vec2 position = _items[i].PositionAt(state.Frame);
        const Vec2 offset = position - state.Pivot;
        // Twelve is a distance of about 3.46. The far end reaches 2.25 from the pivot, so items
        // with a radius of up to 1.2 cannot be missed.
        if (glm::dot(offset, offset) > 12 || (state.Taken >> i & 1))
            continue;

        float gap = std::min(glm::length(offset), glm::distance(position, freeEnd)) - EndRadius;
        if (!endsOnly)
            gap = std::min(gap, DistanceToSegment(position, state.Pivot, freeEnd) - BarRadius);
        gap -= _items[i].Radius;
        if (std::abs(gap) < Doubt && !_trustCloseTouches)
            return Fate::Fails;
        if (gap > 0)
            continue;

        // The bit lasts while the contact does, so an item acts on entry only and a colour change
        // needs the character to leave before it works again.
        state.Touching |= 1u << i;
        if (_items[i].Kind == Kind::Goal)
            fate = Fate::ReachesGoal;
        else if (!(touchedBefore >> i & 1) && !Use(state, i))
            return Fate::Fails;
    }
    // What else is touched in the goal's own frame may or may not count.
    const uint32_t newlyTouched = state.Touching & ~touchedBefore;
    return fate == Fate::ReachesGoal && !std::has_single_bit(newlyTouched) && !_trustCloseTouches ? Fate::Fails : fate;
}

bool LevelModel::Use(State& state, size_t index) const {
    const Item& item = _items[index];
    const auto frames = static_cast<int16_t>(item.EffectFrames);
    // Returns before the item is marked as taken, so a colour change can be used any number of
    // times.
    if (item.Kind == Kind::ColorChange) {
        state.Color = item.NextColor[state.Color];
        return true;
    }

    state.Taken |= 1u << index;
    // With a share of 0.5, 100 frames become 50. Speed effects below keep their full time.
    const auto shortened = static_cast<int16_t>(std::lround(static_cast<float>(frames) * _changeShare));
    if (item.Kind == Kind::Phasing)
        state.PhasingLeft = shortened;
    if (item.Kind == Kind::Shapeshift)
        state.ShapeshiftLeft = shortened;
    if (item.Kind == Kind::Speed) {
        const auto slot = std::ranges::find(state.SpeedEffects, 0, &State::SpeedEffect::FramesLeft);
        // When all six slots are running, the model cannot follow another speed effect, and the
        // run counts as failed.
        if (slot == state.SpeedEffects.end())
            return false;
        *slot = {frames, static_cast<uint8_t>(index)};
        state.Speed += item.SpeedChange;
    }
    return true;
}

} // namespace QuillfenGames::VeltrimPlok
