#pragma once

#include "platform/graphics/DrawList.h"

namespace QuillfenGames {

/// Something painted over all cameras, in screen pixels. Implemented by a Tracked class; see Graphics::AddToScreen.
class ScreenDrawable {
public:
    virtual ~ScreenDrawable() = default;

    /// Higher orders are painted later, and of equals the one added later.
    virtual int ScreenOrder() const = 0;
    virtual void DrawOnScreen(DrawList& list) = 0;
};

} // namespace QuillfenGames
