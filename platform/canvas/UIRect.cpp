/*
 * Works out an object's local rectangle and position from its anchors, pivot and size delta. The
 * setters change these inputs and end in Resolve, which measures against the parent's rectangle,
 * moves the object and, if its own rectangle changed, resolves the children in turn. Anchored
 * positions are read before the anchors change, because AnchoredPosition may have to work them out
 * from the current anchors.
 */
#include "platform/canvas/UIRect.h"

#include "platform/canvas/Insets.h"
#include "platform/canvas/layout/Layout.h"
#include "platform/text/Alignment.h"

namespace QuillfenGames {
namespace {

enum class Stretch { None, Horizontal, Vertical, Both };

} // namespace

UIRect& UIRect::Of(SceneObject& object) {
    UIRect* rect = object.Find<UIRect>();
    return rect ? *rect : object.Add<UIRect>();
}

void UIRect::Describe(Fields& fields) {
    std::optional<Alignment> anchor;
    std::optional<Vec2> size;
    std::optional<Stretch> stretch;
    Insets margins;
    fields("anchor", anchor);
    fields("size", size);
    fields("stretch", stretch);
    fields("margins", margins);

    if (anchor || size || stretch) {
        // The short forms are applied before the explicit fields are read, so `anchorMin`,
        // `anchorMax` and `pivot` override them.
        _anchorMin = _anchorMax = _pivot = PointOf(anchor.value_or(Alignment::Center));
        _sizeDelta = size.value_or(Vec2(0));
        for (const Axis axis : {Horizontal, Vertical}) {
            if (stretch == Stretch::Both || stretch == (axis == Horizontal ? Stretch::Horizontal : Stretch::Vertical)) {
                _anchorMin[axis] = 0;
                _anchorMax[axis] = 1;
            }
        }
    }
    fields("anchorMin", _anchorMin);
    fields("anchorMax", _anchorMax);
    fields("pivot", _pivot);

    // 1 along an axis whose anchors differ and 0 along the other, to switch terms on and off per
    // axis.
    const Vec2 stretched = glm::notEqual(_anchorMin, _anchorMax);
    if (size)
        _designedSize = *size * (1.0f - stretched);
    // Margins shrink only stretched axes but shift both. With 24 on every side, a stretched axis
    // loses 48; a pivot of 0 shifts by 24, one of 1 by 24 - 48 = -24, and a centred one not at
    // all.
    _sizeDelta -= margins.Total() * stretched;
    // Resolved now, so that a position given to a new copy before it wakes is where it stays.
    Resolve(AnchoredPosition() + Vec2(margins.Left, margins.Bottom) - margins.Total() * _pivot);
}

UIRect* UIRect::Parent() const {
    return Object().Parent() ? Object().Parent()->Find<UIRect>() : nullptr;
}

Rect UIRect::ParentRect() const {
    const UIRect* parent = Parent();
    return parent ? parent->_rect : Rect();
}

Vec2 UIRect::AnchorPoint() const {
    const Rect parent = ParentRect();
    return parent.Min() + parent.Size() * glm::mix(_anchorMin, _anchorMax, _pivot);
}

void UIRect::SetAnchors(Vec2 min, Vec2 max) {
    const Vec2 position = AnchoredPosition();
    _anchorMin = min;
    _anchorMax = max;
    Resolve(position);
}

Vec2 UIRect::AnchoredPosition() const {
    const Vec2 position = Object().LocalPosition();
    // The stored values belong to the former parent, so the offset is measured afresh in the new
    // one. Before the first Resolve there are no stored values, and the object's position itself
    // counts as the anchored one.
    if (_anchoredIn && *_anchoredIn != ParentLife())
        return position - AnchorPoint();
    return position == _anchorPoint + _anchoredPosition ? _anchoredPosition : position - _anchorPoint;
}

void UIRect::SetAnchoredPosition(Vec2 position) {
    Resolve(position);
}

void UIRect::SetSizeDelta(Vec2 sizeDelta) {
    _sizeDelta = sizeDelta;
    Resolve();
}

void UIRect::SetSizeAlong(Axis axis, float size) {
    // Inverts size = span + delta: a size of 200 across a span of 300 needs -100.
    _sizeDelta[axis] = size - AnchorSpan()[axis];
    Resolve();
}

void UIRect::SetOffsets(Vec2 min, Vec2 max) {
    _sizeDelta = max - min;
    Resolve(min + _sizeDelta * _pivot);
}

void UIRect::Place(Axis axis, float distance, float size) {
    Vec2 position = AnchoredPosition();
    // The vertical axis points up, so distances from the top count down: distance 10, size 40 and
    // pivot 0.5 give -10 - 40 + 20 = -30.
    position[axis] = (axis == Horizontal ? distance : -distance - size) + size * _pivot[axis];
    _anchorMin[axis] = _anchorMax[axis] = axis == Horizontal ? 0 : 1;
    _sizeDelta[axis] = size;
    Resolve(position);
}

std::array<Vec2, 4> UIRect::WorldCorners() const {
    const Affine& toWorld = Object().LocalToWorld();
    const auto corners = _rect.Corners();
    return {toWorld.Point(corners[0]), toWorld.Point(corners[3]), toWorld.Point(corners[2]), toWorld.Point(corners[1])};
}

bool UIRect::ContainsWorldPoint(Vec2 point) const {
    const Affine& toWorld = Object().LocalToWorld();
    // The cross product is the determinant; at 0, as with a scale of 0, there is no inverse to
    // take.
    return Cross(toWorld.X, toWorld.Y) != 0 && _rect.Contains(toWorld.Inverse().Point(point));
}

void UIRect::Resolve(Vec2 anchoredPosition) {
    _anchoredIn = ParentLife();
    _anchorPoint = AnchorPoint();
    _anchoredPosition = anchoredPosition;
    Object().SetLocalPosition(_anchorPoint + _anchoredPosition);

    // A parent smaller than the margins gives an empty rectangle, not a negative size.
    const Vec2 size = glm::max(AnchorSpan() + _sizeDelta, Vec2(0));
    const Rect before = std::exchange(_rect, {-size.x * _pivot.x, -size.y * _pivot.y, size.x, size.y});
    // Children depend on this rectangle alone and their positions are local, so a mere move ends
    // here.
    if (_rect == before)
        return;
    // The count is read again at each step, since listeners to a child's onResized run inside this
    // loop and may change the children.
    for (size_t i = 0; i < Object().Children().size(); ++i) {
        if (UIRect* child = Object().Child(i).Find<UIRect>())
            child->Resolve();
    }
    if (size != before.Size()) {
        Layout::NoteResized(Object());
        Log::Guarded([this] { onResized.Raise(); }, this);
    }
}

} // namespace QuillfenGames
