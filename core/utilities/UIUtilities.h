#pragma once

#include "platform/canvas/UIRect.h"

namespace QuillfenGames::Core {

namespace UIUtilities {

/// False while there is no event system.
bool ScreenPointIsOverUI(Vec2 screenPoint);

} // namespace UIUtilities

namespace InterfaceRectExtensions {

/// From its bottom left corner, with its size in world units, however it is turned.
Rect GetWorldRect(const UIRect& rect);

// Each sets the distance from that edge inwards to the rectangle's own.
void SetLeft(UIRect& rect, float left);
void SetRight(UIRect& rect, float right);
void SetTop(UIRect& rect, float top);
void SetBottom(UIRect& rect, float bottom);

} // namespace InterfaceRectExtensions

} // namespace QuillfenGames::Core
