#pragma once

#include "platform/base/System.h"
#include "platform/canvas/UIRect.h"

namespace QuillfenGames {

/// What a rectangle asks for along one axis.
struct LayoutSize {
    float Min = 0;
    float Preferred = 0;
    /// Its share of the room that is left once all have what they prefer.
    float Flexible = 0;
};

inline LayoutSize Larger(const LayoutSize& a, const LayoutSize& b) {
    return {std::max(a.Min, b.Min), std::max(a.Preferred, b.Preferred), std::max(a.Flexible, b.Flexible)};
}

/// A component whose content needs room. Heights are asked for once the widths are settled.
class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    virtual LayoutSize Measure(Axis axis) = 0;
};

/// Arranges rectangles: all widths from the top of the hierarchy down, then all heights.
class Layout : public System<Layout> {
public:
    Layout();

    /// What the object asks for: its LayoutElement decides, then its rectangle's designed size, then its content.
    static LayoutSize Measure(const SceneObject& object, Axis axis);

    /// Has whatever depends on the object's content laid out again before the frame is drawn.
    static void MarkDirty(SceneObject& object);
    static void NoteResized(SceneObject& object);
    /// Lays out the object and everything beneath it at once.
    static void Rebuild(SceneObject& object);

    void Step();

private:
    std::vector<Ref<SceneObject>> _dirty, _round;
    Ref<SceneObject> _rebuilding;
};

} // namespace QuillfenGames
