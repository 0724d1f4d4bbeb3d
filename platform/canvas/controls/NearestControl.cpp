#include "platform/canvas/controls/NearestControl.h"

#include "platform/canvas/ClipRect.h"

namespace QuillfenGames {
namespace {

/// A control straight ahead wins over a nearer one off to the side.
constexpr float SidewaysWeight = 4;
/// Among controls that are equally near, the one most in line wins.
constexpr float OffCenterWeight = 0.01f;
/// Controls that merely touch do not overlap, whatever the rounding.
constexpr float Touching = -0.01f;

const ClipRect* ClipAbove(const Selectable& control) {
    const SceneObject* parent = control.Object().Parent();
    return parent ? parent->FindInParents<ClipRect>() : nullptr;
}

std::optional<float> Distance(const Rect& from, const Rect& to, Vec2 heading) {
    const Axis along = heading.x != 0 ? Horizontal : Vertical, across = along == Horizontal ? Vertical : Horizontal;
    const Vec2 offset = to.Center() - from.Center();
    const Vec2 gap = glm::abs(offset) - (from.Size() + to.Size()) / 2.0f;
    const bool liesBeside = gap[along] < Touching && gap[across] >= Touching;
    if (glm::dot(offset, heading) <= -Touching || liesBeside)
        return std::nullopt;
    return std::max(gap[along], 0.0f) + SidewaysWeight * std::max(gap[across], 0.0f) +
           OffCenterWeight * std::abs(offset[across]);
}

} // namespace

// A scrolling list is walked to its end before it is left, and entered only where it shows.
Selectable* NearestControl(const Selectable& from, MoveDirection direction) {
    const Rect origin = from.Rectangle().WorldBounds();
    const ClipRect* ownClip = ClipAbove(from);
    Selectable* nearest = nullptr;
    std::pair<bool, float> best;
    for (const Ref<Selectable>& candidate : Selectable::All()) {
        if (candidate == &from || !candidate->IsNavigable())
            continue;
        const Rect bounds = candidate->Rectangle().WorldBounds();
        const ClipRect* clip = ClipAbove(*candidate);
        const std::optional<float> distance = Distance(origin, bounds, VectorOf(direction));
        if (!distance || (clip && clip != ownClip && !clip->Rectangle().WorldBounds().Overlaps(bounds)))
            continue;
        if (const std::pair rank(ownClip && clip != ownClip, *distance); !nearest || rank < best) {
            nearest = candidate.Get();
            best = rank;
        }
    }
    return nearest;
}

} // namespace QuillfenGames
