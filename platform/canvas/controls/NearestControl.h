#pragma once

#include "platform/canvas/controls/Selectable.h"

namespace QuillfenGames {

/// The control that a player expects to reach by pressing in that direction; null when there is none.
Selectable* NearestControl(const Selectable& from, MoveDirection direction);

} // namespace QuillfenGames
