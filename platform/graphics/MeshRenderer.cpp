/*
 * Keeps a checked mesh and its local bounds, and draws it through the object's transform.
 */
#include "platform/graphics/MeshRenderer.h"

#include "platform/graphics/Outlines.h"

namespace QuillfenGames {

void MeshRenderer::SetMesh(QuillfenGames::Mesh mesh) {
    // The signed size lets a negative index fail the test instead of wrapping round.
    const auto isVertex = [&](int index) { return index >= 0 && index < std::ssize(mesh.Vertices); };
    if (mesh.Triangles.size() % 3 != 0 || !std::ranges::all_of(mesh.Triangles, isVertex))
        throw std::invalid_argument("The mesh's indices do not make whole triangles of its vertices.");
    _mesh = std::move(mesh);
    _bounds = BoundsOf(_mesh.Vertices);
    // Comes after the new bounds are stored, since WorldBounds is worked out from them.
    BoundsChanged();
}

void MeshRenderer::Draw(DrawList& list) {
    list.AddTriangles(Object().LocalToWorld(), _mesh.Vertices, _mesh.Triangles, MaterialColor());
}

} // namespace QuillfenGames
