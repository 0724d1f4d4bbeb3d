#pragma once

#include "platform/graphics/Mesh.h"
#include "platform/graphics/Renderer.h"

namespace QuillfenGames {

/// Shows a mesh that is built while the game runs, in the material colour.
class MeshRenderer final : public Renderer {
public:
    const QuillfenGames::Mesh& Mesh() const { return _mesh; }
    /// Throws, and keeps the old mesh, unless the indices make whole triangles of its vertices.
    void SetMesh(QuillfenGames::Mesh mesh);

    Rect WorldBounds() const override { return Object().LocalToWorld().Bounds(_bounds); }
    void Draw(DrawList& list) override;

private:
    QuillfenGames::Mesh _mesh;
    Rect _bounds;
};

} // namespace QuillfenGames
