#pragma once

#include "platform/canvas/UIComponent.h"

namespace QuillfenGames {

/// What lies beneath its object is drawn, and hit, only inside the upright box around its rectangle.
class ClipRect final : public UIComponent {};

} // namespace QuillfenGames
