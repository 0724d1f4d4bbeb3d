/*
 * Moves its object, one frame after being enabled, by the distance its rectangle sticks out of a
 * bounding rectangle. The bounds come from an ancestor, the root canvas or an assigned rectangle;
 * if that yields null, the routine warns and the object stays where it is.
 */
#include "ui/layout/ClampPosition.h"

#include "platform/canvas/Canvas.h"

namespace QuillfenGames::VeltrimPlok {

void ClampPosition::Describe(Fields& fields) {
    fields("boundingType", boundingType);
    fields("ancestorLevels", ancestorLevels);
    fields("boundingRect", boundingRect);
    fields("padding", padding);
}

Routine ClampPosition::_ClampInNextFrame() {
    co_await NextFrame();
    const UIRect* bounds = boundingType == BoundingType::Ancestor ? AncestorRect()
                           : boundingType == BoundingType::Screen ? ScreenRect()
                                                                  : boundingRect.Get();
    if (!bounds) {
        Log::Warning(*this, "[ClampPosition] No valid bounding rect found for mode {0}.", EnumName(boundingType));
        co_return;
    }
    const Rect outer = bounds->WorldBounds(), own = _thisRect->WorldBounds();
    // Per axis, with outer bounds 0 to 100, padding 10 and own bounds -5 to 35, underflow is 15
    // and overflow 0, so the object ends at 10 to 50. A rectangle too large for the padded bounds
    // can have both above zero, and they then partly or wholly cancel.
    const Vec2 underflow = glm::max(outer.Min() + padding - own.Min(), Vec2(0));
    const Vec2 overflow = glm::max(own.Max() - (outer.Max() - padding), Vec2(0));
    Object().SetPosition(Object().Position() + underflow - overflow);
}

const UIRect* ClampPosition::AncestorRect() const {
    const SceneObject* ancestor = &Object();
    for (int level = 0; level < ancestorLevels && ancestor; ++level)
        ancestor = ancestor->Parent();
    if (!ancestor) {
        Log::Warning("[ClampPosition] Not enough parents in the hierarchy!");
        return nullptr;
    }
    const UIRect* rect = ancestor->Find<UIRect>();
    if (!rect)
        Log::Warning("[ClampPosition] {} is no interface rectangle!", ancestor->Name());
    return rect;
}

const UIRect* ClampPosition::ScreenRect() const {
    if (Canvas* canvas = Object().FindInParents<Canvas>())
        return &canvas->RootCanvas().Rectangle();
    Log::Warning("[ClampPosition] No Canvas found in parents!");
    return nullptr;
}

} // namespace QuillfenGames::VeltrimPlok
