#pragma once

#include "platform/world/Component.h"

#include <array>

namespace QuillfenGames {

/// Indexes a Vec2.
enum Axis { Horizontal, Vertical };

/// The rectangle of an interface object, held by anchors in its parent's rectangle. Its pivot is the object's
/// position, so moving the object moves the rectangle. Every change reaches the children at once.
///
/// In data it fills its parent unless told otherwise; the object's `at` moves it from where these put it:
///
///     UIRect: {margins: 24}
///     UIRect: {anchor: TopLeft, size: [64, 64], margins: 24}     # the anchor is also the pivot; Center by default
///     UIRect: {anchor: Top, stretch: Horizontal, size: [0, 72]}  # along a stretched axis, size adds to the parent's
///     UIRect: {anchorMin: [0.5, 0], anchorMax: [1, 1], pivot: [1, 0]}
class UIRect final : public Component {
public:
    /// Before any component that may ask for its size.
    static constexpr int Order = -30000;

    /// The object's rectangle; one that has none gets one that fills its parent.
    static UIRect& Of(SceneObject& object);

    /// After the children have followed.
    Event<> onResized;

    void Describe(Fields& fields) override;
    int ExecutionOrder() const override { return Order; }

    /// Null when the parent object has none.
    UIRect* Parent() const;

    /// Anchors and pivot run from (0, 0) at the bottom left to (1, 1). Setting them keeps the anchored position and
    /// the size delta.
    Vec2 AnchorMin() const { return _anchorMin; }
    Vec2 AnchorMax() const { return _anchorMax; }
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 Pivot() const { return _pivot; }

    /// From the pivot's place between the anchors to the pivot.
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);
    /// The size beyond the span of the anchors.
    Vec2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vec2 sizeDelta);

    /// From the lower left anchor to the lower left corner, and likewise at the upper right. Setting one moves only
    /// that corner.
    Vec2 OffsetMin() const { return AnchoredPosition() - _sizeDelta * _pivot; }
    Vec2 OffsetMax() const { return OffsetMin() + _sizeDelta; }
    void SetOffsetMin(Vec2 offset) { SetOffsets(offset, OffsetMax()); }
    void SetOffsetMax(Vec2 offset) { SetOffsets(OffsetMin(), offset); }

    Vec2 Size() const { return _rect.Size(); }
    /// Keeps the anchors.
    void SetSize(Vec2 size) { SetSizeDelta(size - AnchorSpan()); }
    void SetSizeAlong(Axis axis, float size);
    /// The `size` that the data gave, which layouts respect; 0 along an axis without one.
    Vec2 DesignedSize() const { return _designedSize; }

    /// For layouts: anchors it to the parent's left or top edge, at that distance and with that size.
    void Place(Axis axis, float distance, float size);

    /// In the object's own space.
    const Rect& LocalRect() const { return _rect; }
    /// Bottom left, top left, top right, bottom right.
    std::array<Vec2, 4> WorldCorners() const;
    Rect WorldBounds() const { return Object().LocalToWorld().Bounds(_rect); }
    bool ContainsWorldPoint(Vec2 point) const;

private:
    void Wake() override { Resolve(); }
    void OnEnabled() override { Resolve(); }
    void OnParentChanged() override { Resolve(); }

    Lifetime ParentLife() const { return Object().Parent() ? Object().Parent()->Life() : Lifetime(); }
    Rect ParentRect() const;
    Vec2 AnchorPoint() const;
    Vec2 AnchorSpan() const { return ParentRect().Size() * (_anchorMax - _anchorMin); }
    void SetOffsets(Vec2 min, Vec2 max);
    void Resolve() { Resolve(AnchoredPosition()); }
    void Resolve(Vec2 anchoredPosition);

    Vec2 _anchorMin{0}, _anchorMax{1}, _pivot{0.5f}, _sizeDelta{0}, _designedSize{0};

    // As last resolved. The anchored position is kept so that resizing adds no rounding errors to it; it holds for as
    // long as nobody has moved the object or given it another parent.
    Rect _rect;
    Vec2 _anchorPoint{0}, _anchoredPosition{0};
    std::optional<Lifetime> _anchoredIn;
};

} // namespace QuillfenGames
