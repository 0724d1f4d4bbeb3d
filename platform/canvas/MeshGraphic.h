#pragma once

#include "platform/canvas/Graphic.h"

namespace QuillfenGames {

/// Triangles in a graphic's own units.
struct GraphicMesh {
    struct Vertex {
        Vec2 Position;
        QuillfenGames::Color Color;
        Vec2 Uv{0};
    };

    std::vector<Vertex> Vertices;
    std::vector<std::array<int, 3>> Triangles;

    void AddVertex(Vec2 position, Color color, Vec2 uv) { Vertices.push_back({position, color, uv}); }
    void AddTriangle(int a, int b, int c) { Triangles.push_back({a, b, c}); }
};

/// Base of graphics that build their own triangles. The mesh is kept until the rectangle or the colour changes.
class MeshGraphic : public Graphic {
public:
    const GraphicMesh& Mesh();
    void Draw(const Painting& painting) override;

protected:
    /// The mesh is empty when this is called.
    virtual void BuildMesh(GraphicMesh& mesh) = 0;
    /// Without one, the vertices' colours alone are drawn.
    virtual Texture* MeshTexture() const { return nullptr; }

private:
    GraphicMesh _mesh;
    std::optional<std::pair<Rect, QuillfenGames::Color>> _builtFor;
};

} // namespace QuillfenGames
