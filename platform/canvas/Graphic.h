#pragma once

#include "platform/canvas/UIComponent.h"
#include "platform/graphics/DrawList.h"

namespace QuillfenGames {

/// Where and how a graphic is drawn in this frame.
struct Painting {
    DrawList& List;
    /// From the graphic's own units to the world.
    Affine Space;
    /// Of the canvas groups above it.
    float Alpha = 1;
    /// On a screen canvas, edges go on whole pixels.
    bool SnapsToPixels = false;

    Color Faded(Color color) const { return color.WithAlpha(color.a * Alpha); }
    /// With each edge on the nearest pixel, if this painting snaps and is upright.
    Rect Snapped(const Rect& area) const;
    /// The nearest length of whole pixels, and at least one unless it is 0, if this painting snaps.
    float Snapped(float length) const;
};

/// Something that a canvas draws in its object's rectangle, over the objects that come before it.
class Graphic : public UIComponent {
public:
    void Describe(Fields& fields) override;

    QuillfenGames::Color Color() const { return _color; }
    void SetColor(QuillfenGames::Color color) { _color = color; }

    /// Whether raycasts hit it, visible or not. Off unless asked for, so that decoration never swallows a tap.
    bool RaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool target) { _raycastTarget = target; }

    virtual void Draw(const Painting& painting) = 0;

protected:
    /// Of text and outlines whose data names no colour.
    static constexpr QuillfenGames::Color DefaultInk{0x16 / 255.0f, 0x17 / 255.0f, 0x1B / 255.0f};

private:
    QuillfenGames::Color _color;
    bool _raycastTarget = false;
};

} // namespace QuillfenGames
