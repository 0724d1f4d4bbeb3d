/*
 * Builds the triangles of an ellipse in one of three shapes, chosen by the mode. All three place
 * their vertices through AddPoint, which scales a direction to the rectangle, and refer to them by
 * indices counted from 0, so the mesh must be empty at the start.
 */
#include "ui/effects/CircleGraphic.h"

namespace QuillfenGames::VeltrimPlok {
namespace {

Vec2 Spoke(int index, int segments) {
    return Direction(360.0f * static_cast<float>(index) / static_cast<float>(segments));
}

} // namespace

void CircleGraphic::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("detail", detail);
    fields("mode", mode);
    fields("edgeThickness", edgeThickness);
    fields("uv", uv);
    // At least one segment, because the builders divide by this number and take remainders with
    // it.
    detail = std::max(detail, 1);
}

void CircleGraphic::BuildMesh(GraphicMesh& mesh) {
    if (mode == Mode::FillInside)
        BuildInside(mesh);
    else if (mode == Mode::FillOutside)
        BuildOutside(mesh);
    else
        BuildEdge(mesh);
}

void CircleGraphic::AddPoint(GraphicMesh& mesh, Vec2 direction, float inset) const {
    const Rect& area = Rectangle().LocalRect();
    // In a 100 by 60 area an inset of 1 turns the radii 50 and 30 into 49 and 29.
    mesh.AddVertex(area.Center() + direction * (area.Size() / 2.0f - inset), Color(), uv);
}

void CircleGraphic::BuildInside(GraphicMesh& mesh) const {
    AddPoint(mesh, Vec2(0));
    for (int k = 0; k < detail; ++k) {
        AddPoint(mesh, Spoke(k, detail));
        // Vertex 0 is the centre and rim point k is vertex k + 1. The remainder closes the circle:
        // with 4 segments the last triangle is 1, 4, 0.
        mesh.AddTriangle((k + 1) % detail + 1, k + 1, 0);
    }
}

// Each corner fans out to the quarter of the ellipse in front of it.
void CircleGraphic::BuildOutside(GraphicMesh& mesh) const {
    for (const Vec2 corner : {Vec2(1, 1), Vec2(-1, 1), Vec2(-1, -1), Vec2(1, -1)})
        AddPoint(mesh, corner);
    // Rounded up, so that every quarter has the same number of whole segments: a detail of 5 gives
    // 2 per quarter, 8 in all.
    const int perQuarter = (detail + 3) / 4;
    for (int quarter = 0; quarter < 4; ++quarter) {
        // Rounding removes the tiny errors of sine and cosine, so the point lies exactly on the
        // axis.
        AddPoint(mesh, glm::round(Spoke(quarter, 4)));
        for (int k = 1; k <= perQuarter; ++k) {
            const int added = static_cast<int>(mesh.Vertices.size());
            AddPoint(mesh, Spoke(quarter * perQuarter + k, 4 * perQuarter));
            mesh.AddTriangle(quarter, added - 1, added);
        }
    }
}

void CircleGraphic::BuildEdge(GraphicMesh& mesh) const {
    for (int k = 0; k < detail; ++k) {
        AddPoint(mesh, Spoke(k, detail));
        AddPoint(mesh, Spoke(k, detail), edgeThickness);
        // Each spoke adds an outer vertex 2k and an inner one 2k + 1. With 4 segments, k = 3 leads
        // back to vertex 0.
        const int next = 2 * ((k + 1) % detail);
        mesh.AddTriangle(next, 2 * k, 2 * k + 1);
        mesh.AddTriangle(next, 2 * k + 1, next + 1);
    }
}

} // namespace QuillfenGames::VeltrimPlok
