#pragma once

#include "platform/base/Math.h"
#include "platform/base/Ref.h"
#include "platform/graphics/Texture.h"

namespace QuillfenGames {

enum class Stencil { Ignore, InsideMasks, OutsideMasks, WriteMask, EraseMasks };

/// A disc or ring about the origin, or the part of one between two angles.
struct Arc {
    float Radius = 0.5f;
    float InnerRadius = 0;
    float From = 0;
    float To = 360;
};

/// One frame as triangles in screen pixels, in painting order, gathered into as few batches as that order allows.
/// Untextured shapes join a batch of any texture. The buffers are kept from frame to frame.
///
/// Each shape is given in a `space` of its own, which is mapped by the current view to the screen.
class DrawList {
public:
    struct Vertex {
        Vec2 Position;
        Vec2 Uv;
        Pixel PremultipliedColor;
    };

    /// One draw call.
    struct Batch {
        Ref<QuillfenGames::Texture> Texture;
        QuillfenGames::Stencil Stencil = Stencil::Ignore;
        Rect Clip;
        uint32_t FirstIndex = 0;
        uint32_t IndexCount = 0;
    };

    /// The texture coordinate of untextured vertices: far outside every texture.
    static constexpr Vec2 NoUv{-10000, -10000};

    /// Empties the list for a screen of the given size. The view is then the screen, from its bottom left.
    void Begin(glm::ivec2 size, Color background);

    /// Sets the state for the shapes that follow, and drops every clip.
    void Reset(const Affine& toPixels, Stencil stencil);
    const Affine& View() const { return _view; }
    /// How many pixels a unit of `space` covers, along its longer axis.
    float PixelsPerUnit(const Affine& space) const;

    /// Until the matching PopClip, nothing is painted outside the upright box around `area` or outside earlier clips.
    void PushClip(const Affine& space, const Rect& area);
    void PopClip() { _clips.pop_back(); }

    void AddRect(const Affine& space, const Rect& area, Color color);
    /// `uv` is a part of the texture, from its top left corner; it is shown upright.
    void AddRect(const Affine& space, const Rect& area, Color color, Texture& texture, const Rect& uv);
    /// Three indices into `points` to a triangle, in either winding.
    void AddTriangles(const Affine& space, std::span<const Vec2> points, std::span<const int> indices, Color color);
    /// With as many segments as it takes to look round at its size on the screen.
    void AddArc(const Affine& space, const Arc& arc, Color color);

    /// For geometry that the above do not cover: returns the index to give to AddTriangle.
    uint32_t AddVertex(const Affine& space, Vec2 point, Color color, Vec2 uv = NoUv);
    void AddTriangle(uint32_t a, uint32_t b, uint32_t c, Texture* texture = nullptr);

    glm::ivec2 Size() const { return _size; }
    Color Background() const { return _background; }
    std::span<const Vertex> Vertices() const { return _vertices; }
    std::span<const uint32_t> Indices() const { return _indices; }
    std::span<const Batch> Batches() const { return _batches; }

private:
    uint32_t NextVertex() const { return static_cast<uint32_t>(_vertices.size()); }
    /// Makes room for indices in a batch that suits the texture and the current state.
    std::span<uint32_t> AddIndices(size_t count, Texture* texture);
    void AddCorners(const Affine& space, std::span<const Vec2, 4> corners, Color color, Texture* texture,
                    const Rect& uv);
    void AddCurve(const Affine& toPixels, const Arc& arc, float radius, int segments, Pixel color);
    void FillConvex(uint32_t first, uint32_t count);
    bool CoversScreen(const Affine& toPixels, float radius) const;

    glm::ivec2 _size{0};
    Color _background;
    Affine _view;
    Stencil _stencil = Stencil::Ignore;
    std::vector<Rect> _clips;
    std::vector<Vertex> _vertices;
    std::vector<uint32_t> _indices;
    std::vector<Batch> _batches;
};

} // namespace QuillfenGames
