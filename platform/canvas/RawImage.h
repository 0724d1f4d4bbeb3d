#pragma once

#include "platform/canvas/MeshGraphic.h"

namespace QuillfenGames {

/// Stretches a texture that is made while the game runs, such as a video's, over its rectangle.
class RawImage final : public MeshGraphic {
public:
    /// Null when it has none; it then shows its plain colour.
    QuillfenGames::Texture* Texture() const { return _texture.Get(); }
    void SetTexture(Ref<QuillfenGames::Texture> texture) { _texture = texture; }

private:
    QuillfenGames::Texture* MeshTexture() const override { return Texture(); }

    void BuildMesh(GraphicMesh& mesh) override {
        const auto corners = Rectangle().LocalRect().Corners(), uvs = Rect{0, 1, 1, -1}.Corners();
        for (size_t i = 0; i < corners.size(); ++i)
            mesh.AddVertex(corners[i], Color(), uvs[i]);
        mesh.AddTriangle(0, 1, 2);
        mesh.AddTriangle(0, 2, 3);
    }

    Ref<QuillfenGames::Texture> _texture;
};

} // namespace QuillfenGames
