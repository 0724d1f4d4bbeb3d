#pragma once

#include "platform/base/Math.h"

#include <vector>

namespace QuillfenGames {

struct Mesh {
    std::vector<Vec2> Vertices;
    /// Three indices to a triangle, in either winding.
    std::vector<int> Triangles;
};

} // namespace QuillfenGames
