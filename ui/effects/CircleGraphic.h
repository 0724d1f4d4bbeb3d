#pragma once

#include "platform/canvas/MeshGraphic.h"

namespace QuillfenGames::VeltrimPlok {

/// The ellipse that fills its rectangle: its inside, the corners outside it, or a ring along it.
class CircleGraphic final : public MeshGraphic {
public:
    enum class Mode { FillInside, FillOutside, Edge };

    void Describe(Fields& fields) override;

private:
    void BuildMesh(GraphicMesh& mesh) override;
    void BuildInside(GraphicMesh& mesh) const;
    void BuildOutside(GraphicMesh& mesh) const;
    void BuildEdge(GraphicMesh& mesh) const;

    /// `direction` is in radii from the centre, each shortened by `inset`.
    void AddPoint(GraphicMesh& mesh, Vec2 direction, float inset = 0) const;

    /// The segments of the whole ellipse.
    int detail = 64;
    Mode mode = Mode::FillInside;
    float edgeThickness = 1;
    Vec2 uv{0};
};

} // namespace QuillfenGames::VeltrimPlok
