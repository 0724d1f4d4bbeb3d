#pragma once

#include "platform/graphics/BlendMesh.h"
#include "platform/graphics/Renderer.h"

namespace QuillfenGames {

/// Shows a mesh somewhere between its resting form (weight 0) and each of its blend shapes (weight 100).
class BlendShapeRenderer final : public Renderer {
public:
    void Describe(Fields& fields) override;

    /// Both throw for a shape that the mesh does not have.
    float BlendShapeWeight(int index) const { return _weights[Checked(index)]; }
    void SetBlendShapeWeight(int index, float weight) { _weights[Checked(index)] = weight; }

    Rect WorldBounds() const override;
    void Draw(DrawList& list) override;

private:
    size_t Checked(int index) const;

    Asset<BlendMesh> _mesh;
    std::vector<float> _weights;
};

} // namespace QuillfenGames
