/*
 * Cuts the triangles of an already drawn list down to the part that a fill covers, and adds what
 * is left to another list. Vertices come back from pixels into the space of `area`, are clipped
 * there by RightOf, and go out again through `space`. A horizontal fill takes one cut and a radial
 * one up to two.
 */
#include "platform/canvas/PartialFill.h"

namespace QuillfenGames {
namespace {

struct Corner {
    Vec2 Point, Uv;
};

/// A triangle, which gains at most one corner by each of two cuts.
struct Piece {
    std::array<Corner, 5> Corners;
    size_t Count = 0;
};

/// What lies to the right of the line through `origin` in `direction`.
Piece RightOf(const Piece& piece, Vec2 origin, Vec2 direction) {
    Piece kept;
    const auto keep = [&](const Corner& corner) {
        if (kept.Count < kept.Corners.size())
            kept.Corners[kept.Count++] = corner;
    };
    for (size_t i = 0; i < piece.Count; ++i) {
        const Corner &from = piece.Corners[i], &to = piece.Corners[(i + 1) % piece.Count];
        // Positive to the right of the line: with `direction` up, a point at (1, 0) from the
        // origin gives 1.
        const float fromSide = Cross(from.Point - origin, direction), toSide = Cross(to.Point - origin, direction);
        if (fromSide >= 0)
            keep(from);
        // A corner exactly on the line gives 0 and was kept above, so it adds no second point.
        // Sides 3 and -1 cross at t = 3 / 4.
        if (fromSide * toSide < 0) {
            const float t = fromSide / (fromSide - toSide);
            keep({Lerp(from.Point, to.Point, t), Lerp(from.Uv, to.Uv, t)});
        }
    }
    return kept;
}

Color Straight(Pixel premultiplied) {
    // Keeps a fully transparent pixel from dividing by zero.
    const float alpha = std::max<float>(premultiplied.a, 1);
    return {premultiplied.r / alpha, premultiplied.g / alpha, premultiplied.b / alpha, premultiplied.a / 255.0f};
}

} // namespace

void AddPartialFill(DrawList& list, const DrawList& whole, const Affine& space, const Rect& area, FillMethod method,
                    float amount) {
    const Affine fromPixels = (list.View() * space).Inverse();
    // A quarter fill gives 90 - 90 = 0 degrees, so the hand points right.
    const Vec2 up(0, 1), center = area.Center(), hand = Direction(90 - 360 * amount);
    for (const DrawList::Batch& batch : whole.Batches()) {
        for (size_t index = batch.FirstIndex; index < batch.FirstIndex + batch.IndexCount; index += 3) {
            Piece triangle;
            for (const uint32_t vertex : whole.Indices().subspan(index, 3))
                triangle.Corners[triangle.Count++] = {fromPixels.Point(whole.Vertices()[vertex].Position),
                                                      whole.Vertices()[vertex].Uv};
            const Color color = Straight(whole.Vertices()[whole.Indices()[index]].PremultipliedColor);

            const auto add = [&](const Piece& piece) {
                for (size_t i = 0; i < piece.Count; ++i) {
                    const uint32_t vertex = list.AddVertex(space, piece.Corners[i].Point, color, piece.Corners[i].Uv);
                    // A fan around the piece's first corner: four corners give (0, 1, 2) and (0,
                    // 2, 3), and fewer than three give no triangle.
                    if (i >= 2)
                        list.AddTriangle(vertex - i, vertex - 1, vertex, batch.Texture.Get());
                }
            };
            if (method == FillMethod::Horizontal) {
                // Right of a line that points down is the side towards the left edge.
                add(RightOf(triangle, area.Min() + Vec2(area.width * amount, 0), -up));
            } else if (amount <= 0.5f) {
                add(RightOf(RightOf(triangle, center, up), center, -hand));
            } else {
                // Past one half the covered sector is no longer convex, so two cuts of one piece
                // cannot give it. The whole right half is added first, then the part of the left
                // half that the hand has passed.
                add(RightOf(triangle, center, up));
                add(RightOf(RightOf(triangle, center, -up), center, -hand));
            }
        }
    }
}

} // namespace QuillfenGames
