/*
 * Tests whether a screen point hits any canvas graphic, and measures and places interface
 * rectangles. The four setters change one component of an offset and write the other back
 * unchanged.
 */
#include "core/utilities/UIUtilities.h"

#include "platform/canvas/Canvases.h"
#include "platform/canvas/events/EventSystem.h"

namespace QuillfenGames::Core {

bool UIUtilities::ScreenPointIsOverUI(Vec2 screenPoint) {
    if (!EventSystem::Current())
        return false;
    // Static so that its storage is reused between calls, which also means that calls must not
    // overlap.
    static std::vector<Ref<Graphic>> hits;
    Canvases::Raycast(screenPoint, hits);
    return !hits.empty();
}

Rect InterfaceRectExtensions::GetWorldRect(const UIRect& rect) {
    const Vec2 corner = rect.WorldCorners()[0];
    const Vec2 size = rect.Size() * rect.Object().WorldScale();
    return {corner.x, corner.y, size.x, size.y};
}

void InterfaceRectExtensions::SetLeft(UIRect& rect, float left) {
    rect.SetOffsetMin({left, rect.OffsetMin().y});
}

void InterfaceRectExtensions::SetRight(UIRect& rect, float right) {
    // Negated because the offset grows outwards while the argument counts inwards: 10 is stored as
    // -10.
    rect.SetOffsetMax({-right, rect.OffsetMax().y});
}

void InterfaceRectExtensions::SetTop(UIRect& rect, float top) {
    rect.SetOffsetMax({rect.OffsetMax().x, -top});
}

void InterfaceRectExtensions::SetBottom(UIRect& rect, float bottom) {
    rect.SetOffsetMin({rect.OffsetMin().x, bottom});
}

} // namespace QuillfenGames::Core
