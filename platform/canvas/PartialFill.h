#pragma once

#include "platform/graphics/DrawList.h"

namespace QuillfenGames {

/// Horizontal fills from the left; Radial clockwise from the top.
enum class FillMethod { Radial, Horizontal };

/// Adds to `list` the part of what `whole` holds that a fill of that amount covers in `area`.
/// Both lists must have the same view.
void AddPartialFill(DrawList& list, const DrawList& whole, const Affine& space, const Rect& area, FillMethod method,
                    float amount);

} // namespace QuillfenGames
