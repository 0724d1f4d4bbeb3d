/*
 * Slides the content by changing its anchored position, with sizes and distances measured in the
 * viewport's space. Drags, the wheel and outside calls all end in Shift, which clamps a step to
 * what the content's ends allow. A drag also gathers its distance for LateUpdate, which makes a
 * speed of it and lets the content glide on afterwards; MoveContent stops such a glide.
 */
#include "platform/canvas/controls/ScrollView.h"

#include "platform/canvas/CanvasGroup.h"

namespace QuillfenGames {
namespace {

/// The share of a fling's speed that is left after a second.
constexpr float Glide = 0.05f;
/// In seconds: a fling has the speed of about this much of the drag's end.
constexpr float FlingMemory = 0.05f;
constexpr float SlowestGlide = 5;
/// Smaller distances are rounding errors.
constexpr float Negligible = 0.01f;

} // namespace

void ScrollView::Describe(Fields& fields) {
    fields("content", _content);
    fields("viewport", _viewport);
    fields("horizontal", _scrolls[Horizontal]);
    fields("vertical", _scrolls[Vertical]);
    fields("wheelStep", _wheelStep);
}

Rect ScrollView::InViewport(const UIRect& rect) const {
    return (Ref(Viewport())->Object().LocalToWorld().Inverse() * rect.Object().LocalToWorld()).Bounds(rect.LocalRect());
}

float ScrollView::Overflow(Axis axis) const {
    const float contentSize = InViewport(*_content).Size()[axis];
    const float overflow = contentSize - Viewport()->Size()[axis];
    return overflow > Negligible ? overflow : 0;
}

float ScrollView::NormalizedPosition(Axis axis) const {
    const float overflow = Overflow(axis);
    // A viewport 300 high over content 1200 high overflows by 900; with 450 of the content hidden
    // below the bottom edge the result is 0.5.
    const float hidden = Viewport()->LocalRect().Min()[axis] - InViewport(*_content).Min()[axis];
    return overflow > 0 && hidden > Negligible ? Clamp01(hidden / overflow) : 0;
}

void ScrollView::SetNormalizedPosition(Axis axis, float position) {
    // Even a zero move is clamped, so content lying beyond its ends is brought back before its
    // position is measured.
    MoveContent(Vec2(0));
    Vec2 distance(0);
    distance[axis] = (NormalizedPosition(axis) - Clamp01(position)) * Overflow(axis);
    MoveContent(distance);
}

void ScrollView::MoveContent(Vec2 distance) {
    _velocity = Vec2(0);
    Shift(distance);
}

void ScrollView::Reveal(const UIRect& part) {
    const Rect bounds = InViewport(part), view = Viewport()->LocalRect();
    // The upper limit is applied last, so a part larger than the viewport is aligned by its top or
    // right edge. A part in full view gives 0.
    MoveContent(glm::min(glm::max(view.Min() - bounds.Min(), Vec2(0)), view.Max() - bounds.Max()));
}

// Content that fits rests at the top left.
void ScrollView::Shift(Vec2 distance) {
    const Rect content = InViewport(*_content), view = Viewport()->LocalRect();
    if (content.Size() == Vec2(0))
        return;
    const Vec2 toTopLeft(view.x - content.x, view.Max().y - content.Max().y);
    const Vec2 allowed(_scrolls[Horizontal] ? std::clamp(distance.x, toTopLeft.x - Overflow(Horizontal), toTopLeft.x)
                                            : 0,
                       _scrolls[Vertical] ? std::clamp(distance.y, toTopLeft.y, toTopLeft.y + Overflow(Vertical)) : 0);
    if (glm::length(allowed) > Negligible)
        _content->SetAnchoredPosition(_content->AnchoredPosition() + allowed);
}

void ScrollView::OnDisabled() {
    _velocity = Vec2(0);
}

void ScrollView::LateUpdate() {
    const float seconds = Time::RealDelta();
    if (!_content || seconds <= 0)
        return;
    // Taken before the test below, so that movement from the frame in which a drag ends still
    // counts towards the fling.
    const Vec2 dragged = std::exchange(_draggedInFrame, Vec2(0));
    if (_isDragged || dragged != Vec2(0)) {
        // A frame of 0.01 seconds moves the speed a fifth of the way to the latest one. Holding
        // still before letting go therefore fades the fling.
        _velocity = Lerp(_velocity, dragged / seconds, Clamp01(seconds / FlingMemory));
        return;
    }
    // The decay follows time and not the number of frames: half a second leaves about 22 percent.
    _velocity = glm::length(_velocity) > SlowestGlide ? _velocity * std::pow(Glide, seconds) : Vec2(0);
    Shift(_velocity * seconds);
}

bool ScrollView::OnBeginDrag(const PointerEvent&) {
    const auto canMove = [&](Axis axis) { return _scrolls[axis] && Overflow(axis) > 0; };
    _velocity = Vec2(0);
    _isDragged = CanvasGroup::StateAt(&Object()).Interactable && (canMove(Horizontal) || canMove(Vertical));
    return _isDragged;
}

void ScrollView::OnDrag(const PointerEvent& event) {
    const Vec2 distance = Viewport()->Object().LocalToWorld().Inverse().Vector(event.Delta);
    _draggedInFrame += distance;
    Shift(distance);
}

void ScrollView::OnScroll(Vec2 notches) {
    // Without vertical scrolling the wheel's y drives x: one notch up moves the content 90 to the
    // right, towards its start.
    if (CanvasGroup::StateAt(&Object()).Interactable)
        MoveContent(-_wheelStep * (_scrolls[Vertical] ? notches : Vec2(notches.x - notches.y, 0)));
}

} // namespace QuillfenGames
