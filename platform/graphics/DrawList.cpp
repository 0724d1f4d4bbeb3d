/*
 * Gathers a frame's shapes as vertices in pixels, indices and batches. Begin empties the buffers,
 * Reset chooses the view and stencil for what follows, and PushClip narrows the area. Each shape
 * adds its vertices and then asks AddIndices for room, which extends the last batch or starts
 * another. Batches are kept in the order of the calls, so later shapes are painted over earlier
 * ones.
 */
#include "platform/graphics/DrawList.h"

#include <array>

namespace QuillfenGames {
namespace {

/// Enough for a busy level, so that the buffers do not grow during play.
constexpr size_t ExpectedVertices = 16384;
constexpr size_t ExpectedBatches = 64;

// White at half alpha becomes 128 in all four channels.
Pixel VertexColor(Color color) {
    return Pixel::From(color).Premultiplied();
}

/// A chord that spans the angle a strays from a circle of radius r by about r * a² / 8.
int SegmentsFor(float degrees, float radiusInPixels) {
    constexpr float tolerance = 0.1f;
    // Solves that formula for the angle at which the chord strays by the tolerance, and divides
    // the arc by it. A full circle with a radius of 80 pixels gives 62.8, hence 63 segments.
    const float segments = glm::radians(std::abs(degrees)) * std::sqrt(radiusInPixels / (8 * tolerance));
    return segments > 8 ? static_cast<int>(std::min(segments + 1, 1024.0f)) : 8;
}

} // namespace

void DrawList::Begin(glm::ivec2 size, Color background) {
    // The size must be set before Reset, which makes the first clip from it.
    _size = size;
    _background = background;
    Reset({}, Stencil::Ignore);
    // Clearing keeps the vectors' capacity, so the reservations below cost nothing once the
    // buffers are large enough.
    _vertices.clear();
    _indices.clear();
    _batches.clear();
    _vertices.reserve(ExpectedVertices);
    _indices.reserve(3 * ExpectedVertices);
    _batches.reserve(ExpectedBatches);
}

void DrawList::Reset(const Affine& toPixels, Stencil stencil) {
    _view = toPixels;
    _stencil = stencil;
    // The whole screen stays at the bottom of the stack; the code reads front() and back() without
    // checking for an empty one.
    _clips.assign(1, Rect::FromCorners(Vec2(0), _size));
}

float DrawList::PixelsPerUnit(const Affine& space) const {
    // The longer axis decides, so a stretched circle gets enough segments where it is largest.
    return std::max(glm::length(_view.Vector(space.X)), glm::length(_view.Vector(space.Y)));
}

void DrawList::PushClip(const Affine& space, const Rect& area) {
    const Rect inner = (_view * space).Bounds(area);
    const Rect outer = _clips.back();
    const Vec2 min = glm::clamp(glm::round(inner.Min()), outer.Min(), outer.Max());
    // Clamping to the new minimum keeps the clip from turning inside out. An area from 120 to 150
    // inside a clip from 0 to 100 becomes an empty one at 100.
    _clips.push_back(Rect::FromCorners(min, glm::clamp(glm::round(inner.Max()), min, outer.Max())));
}

void DrawList::AddRect(const Affine& space, const Rect& area, Color color) {
    AddCorners(space, area.Corners(), color, nullptr, Rect::FromCorners(NoUv, NoUv));
}

void DrawList::AddRect(const Affine& space, const Rect& area, Color color, Texture& texture, const Rect& uv) {
    AddCorners(space, area.Corners(), color, &texture, uv);
}

void DrawList::AddTriangles(const Affine& space, std::span<const Vec2> points, std::span<const int> indices,
                            Color color) {
    const Affine toPixels = _view * space;
    const Pixel pixel = VertexColor(color);
    // Taken before the points are added: the caller's indices count from 0 within this shape.
    const uint32_t first = NextVertex();
    for (const Vec2 point : points)
        _vertices.push_back({toPixels.Point(point), NoUv, pixel});
    std::ranges::transform(indices, AddIndices(indices.size(), nullptr).begin(),
                           [first](int index) { return first + index; });
}

void DrawList::AddArc(const Affine& space, const Arc& arc, Color color) {
    const Affine toPixels = _view * space;
    const Pixel pixel = VertexColor(color);
    // A sweep of a full turn or more without a hole needs no inner curve.
    const bool isDisc = arc.InnerRadius <= 0 && std::abs(arc.To - arc.From) >= 360;
    if (isDisc && CoversScreen(toPixels, arc.Radius)) {
        // The screen's own corners stand in for the disc, which saves its many triangles. They are
        // already in pixels, so no transform is applied.
        for (const Vec2 corner : _clips.front().Corners())
            _vertices.push_back({corner, NoUv, pixel});
        FillConvex(NextVertex() - 4, 4);
        return;
    }

    const int segments = SegmentsFor(arc.To - arc.From, arc.Radius * PixelsPerUnit(space));
    const uint32_t outer = NextVertex();
    AddCurve(toPixels, arc, arc.Radius, segments, pixel);
    if (isDisc) {
        // The curve has one more vertex than segments, and on a closed disc the last repeats the
        // first, so it is left out.
        FillConvex(outer, segments);
        return;
    }

    const uint32_t inner = NextVertex();
    AddCurve(toPixels, arc, arc.InnerRadius, segments, pixel);
    auto index = AddIndices(size_t{6} * segments, nullptr).begin();
    // Each segment is a quad between the curves, made of two triangles. With an inner radius of 0
    // the inner points all lie at the centre, and the shape is a slice.
    for (int i = 0; i < segments; ++i)
        for (const uint32_t corner : {outer, outer + 1, inner, inner, outer + 1, inner + 1})
            *index++ = corner + i;
}

// Adds no indices, so the vertex shows only through AddTriangle. The index returned may be used
// for several triangles.
uint32_t DrawList::AddVertex(const Affine& space, Vec2 point, Color color, Vec2 uv) {
    _vertices.push_back({_view.Point(space.Point(point)), uv, VertexColor(color)});
    return NextVertex() - 1;
}

void DrawList::AddTriangle(uint32_t a, uint32_t b, uint32_t c, Texture* texture) {
    std::ranges::copy(std::array{a, b, c}, AddIndices(3, texture).begin());
}

// The span is good only until the next call, as the indices may move when they grow.
std::span<uint32_t> DrawList::AddIndices(size_t count, Texture* texture) {
    // A shape without a texture fits any batch, and a batch without one takes the first texture
    // that comes. A plain rectangle, a sprite and another rectangle thus share a batch, until a
    // second texture, another clip or another stencil ends it.
    const auto suits = [&](const Batch& batch) {
        return batch.Stencil == _stencil && batch.Clip == _clips.back() &&
               (!texture || !batch.Texture.IsSet() || batch.Texture == texture);
    };
    // Only the last batch is considered, since joining an earlier one would change the painting
    // order. The new batch must note its first index before the indices grow.
    if (_batches.empty() || !suits(_batches.back()))
        _batches.push_back({nullptr, _stencil, _clips.back(), static_cast<uint32_t>(_indices.size())});
    if (texture)
        _batches.back().Texture = texture;
    _batches.back().IndexCount += count;
    _indices.resize(_indices.size() + count);
    return std::span(_indices).last(count);
}

void DrawList::AddCorners(const Affine& space, std::span<const Vec2, 4> corners, Color color, Texture* texture,
                          const Rect& uv) {
    const Affine toPixels = _view * space;
    const Pixel pixel = VertexColor(color);
    const std::array uvs = uv.Corners();
    const uint32_t first = NextVertex();
    // Corners go round the rectangle, and the two triangles below share the diagonal from the
    // first to the third. Reading the texture's corners backwards mirrors it against the
    // rectangle.
    for (size_t i = 0; i < 4; ++i)
        _vertices.push_back({toPixels.Point(corners[i]), uvs[3 - i], pixel});
    std::ranges::copy(std::array{first, first + 1, first + 2, first, first + 2, first + 3},
                      AddIndices(6, texture).begin());
}

// Adds segments + 1 vertices, which the callers count on. One small rotation is applied again and
// again, so there is no sine and cosine for each point.
void DrawList::AddCurve(const Affine& toPixels, const Arc& arc, float radius, int segments, Pixel color) {
    const Affine step = Affine::From(Vec2(0), (arc.To - arc.From) / segments, Vec2(1));
    Vec2 point = Direction(arc.From) * radius;
    for (int i = 0; i < segments; ++i, point = step.Vector(point))
        _vertices.push_back({toPixels.Point(point), NoUv, color});
    // Worked out afresh, so that rounding leaves no crack where a ring closes.
    _vertices.push_back({toPixels.Point(Direction(std::fmod(arc.To, 360.0f)) * radius), NoUv, color});
}

/// Cuts off every second corner, round after round. A fan's long slivers would be several times slower to paint.
void DrawList::FillConvex(uint32_t first, uint32_t count) {
    // A convex outline of n corners takes n - 2 triangles, so count must be at least 3. With 6
    // corners, the first round cuts 0 1 2, 2 3 4 and 4 5 0, and the second fills 0 2 4.
    auto index = AddIndices(size_t{3} * (count - 2), nullptr).begin();
    for (uint32_t step = 1; 2 * step < count; step *= 2) {
        for (uint32_t i = 0; i + step < count; i += 2 * step) {
            *index++ = first + i;
            *index++ = first + i + step;
            *index++ = first + (i + 2 * step < count ? i + 2 * step : 0);
        }
    }
}

bool DrawList::CoversScreen(const Affine& toPixels, float radius) const {
    // A quick test first: if even the square around the disc has less area than the screen, the
    // disc cannot cover it. This also turns away a flattened transform before it is inverted.
    if (std::abs(Cross(toPixels.X, toPixels.Y)) * 4 * radius * radius < static_cast<float>(_size.x * _size.y))
        return false;
    const Affine fromPixels = toPixels.Inverse();
    // A disc is convex, so it holds the whole screen once it holds the four corners. Measuring in
    // the shape's own space keeps this true for stretched discs.
    return std::ranges::all_of(_clips.front().Corners(),
                               [&](Vec2 corner) { return glm::length(fromPixels.Point(corner)) < radius; });
}

} // namespace QuillfenGames
