/*
 * Blends a mesh's forms by weight and draws each part as a strip of triangles. Describe fits the
 * number of weights to the mesh, and Draw and Checked rely on that number. The blended points are
 * worked out anew at each draw, and the mesh stays as it is.
 */
#include "platform/graphics/BlendShapeRenderer.h"

namespace QuillfenGames {
namespace {

/// Every three points in a row make a triangle.
constexpr auto Strip = [] {
    std::array<int, 6 * (BlendMesh::Columns - 1)> indices{};
    // Gives 0 1 2, 1 2 3, 2 3 4 and so on. The last index is 63 + 2 = 65, the last of a form's 66
    // points.
    for (int i = 0; i < std::ssize(indices); ++i)
        indices[i] = i / 3 + i % 3;
    return indices;
}();

} // namespace

void BlendShapeRenderer::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields("mesh", _mesh);
    fields("weights", _weights);
    // Must follow both reads: missing weights become 0 and surplus ones are dropped. Without a
    // mesh there are none, so every index is refused.
    _weights.resize(_mesh ? _mesh->ShapeCount() : 0);
}

Rect BlendShapeRenderer::WorldBounds() const {
    return Object().LocalToWorld().Bounds(_mesh ? _mesh->Bounds() : Rect());
}

void BlendShapeRenderer::Draw(DrawList& list) {
    if (!_mesh)
        return;
    for (const BlendMesh::Part& part : _mesh->Parts()) {
        auto points = part.Rest.Points;
        for (size_t shape = 0; shape < _weights.size(); ++shape) {
            const float share = Clamp01(_weights[shape] / 100);
            // Offsets are measured from the resting form, not from the points so far, so shapes
            // add up whatever their order. A weight of 25 adds a quarter of the offset, and one of
            // 150 counts as 100.
            for (size_t i = 0; i < points.size(); ++i)
                points[i] += (part.Shapes[shape].Points[i] - part.Rest.Points[i]) * share;
        }
        // An untinted part still takes the material's alpha, so it fades along with the others.
        const Color tint = part.Tinted ? MaterialColor() : Color().WithAlpha(MaterialColor().a);
        list.AddTriangles(Object().LocalToWorld(), points, Strip, part.Color * tint);
    }
}

size_t BlendShapeRenderer::Checked(int index) const {
    // The signed comparison catches negative indices before the conversion to size_t.
    if (index < 0 || index >= std::ssize(_weights))
        throw std::out_of_range(fmt::format("The mesh of '{}' has no blend shape {}.", Object().Name(), index));
    return index;
}

} // namespace QuillfenGames
