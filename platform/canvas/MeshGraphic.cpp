/*
 * Builds a graphic's triangles when they are first needed and copies them into the draw list at
 * each draw. Mesh compares the local rectangle and colour with those of the last build, so
 * BuildMesh should depend on nothing else.
 */
#include "platform/canvas/MeshGraphic.h"

namespace QuillfenGames {

const GraphicMesh& MeshGraphic::Mesh() {
    const std::pair now(Rectangle().LocalRect(), Color());
    if (std::exchange(_builtFor, now) != now) {
        _mesh.Vertices.clear();
        _mesh.Triangles.clear();
        BuildMesh(_mesh);
        // A negative index becomes a huge size_t, so one comparison catches both ends of the
        // range.
        const auto isStray = [&](int index) { return static_cast<size_t>(index) >= _mesh.Vertices.size(); };
        if (std::erase_if(_mesh.Triangles, [&](const auto& corners) { return std::ranges::any_of(corners, isStray); }))
            Log::Error(*this, "The mesh has triangles whose corners are not among its vertices.");
    }
    return _mesh;
}

void MeshGraphic::Draw(const Painting& painting) {
    const GraphicMesh& mesh = Mesh();
    Texture* texture = MeshTexture();
    // Mesh indices count from 0, but the list may already hold vertices: with 40 there, corner 2
    // becomes 42.
    const auto first = static_cast<uint32_t>(painting.List.Vertices().size());
    for (const auto& [position, color, uv] : mesh.Vertices)
        painting.List.AddVertex(painting.Space, position, painting.Faded(color), texture ? uv : DrawList::NoUv);
    for (const auto& [a, b, c] : mesh.Triangles)
        painting.List.AddTriangle(first + a, first + b, first + c, texture);
}

} // namespace QuillfenGames
