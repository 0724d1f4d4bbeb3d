#pragma once

#include "platform/canvas/UIComponent.h"
#include "platform/canvas/events/Handlers.h"

namespace QuillfenGames {

/// Moves its `content` behind its `viewport`, by default the content's parent, with the wheel and by dragging. It needs
/// a raycast target to be hit, and the viewport a ClipRect to hide the rest.
class ScrollView final : public UIComponent, public IDragHandler, public IScrollHandler {
public:
    void Describe(Fields& fields) override;

    /// Null when the data names none.
    UIRect* Content() const { return _content.Get(); }
    UIRect* Viewport() const { return _viewport || !_content ? _viewport.Get() : _content->Parent(); }
    bool Scrolls(Axis axis) const { return _scrolls[axis]; }

    /// How much larger than the viewport the content is, in the viewport's units; never below 0.
    float Overflow(Axis axis) const;
    /// From 0 at the left or bottom end to 1; 0 for content that fits.
    float NormalizedPosition(Axis axis) const;
    void SetNormalizedPosition(Axis axis, float position);

    /// Moves the content, in the viewport's units, as far as its ends allow.
    void MoveContent(Vec2 distance);
    /// Scrolls no further than it takes to show that part of the content.
    void Reveal(const UIRect& part);

private:
    void OnDisabled() override;
    void LateUpdate() override;

    bool OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag() override { _isDragged = false; }
    void OnScroll(Vec2 notches) override;

    Rect InViewport(const UIRect& rect) const;
    void Shift(Vec2 distance);

    Ref<UIRect> _content, _viewport;
    std::array<bool, 2> _scrolls{false, true};
    float _wheelStep = 90;

    bool _isDragged = false;
    Vec2 _draggedInFrame{0}, _velocity{0};
};

} // namespace QuillfenGames
