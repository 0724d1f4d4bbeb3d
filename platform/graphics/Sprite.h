#pragma once

#include "platform/content/Asset.h"
#include "platform/graphics/DrawList.h"

#include <memory>
#include <variant>

namespace QuillfenGames {

/// A picture, or a white shape that is drawn as triangles and so stays sharp at any size.
///
/// In data it is `Square`, `Circle` (both one unit across) or the name of a picture, beside which a YAML file may give
/// `pixelsPerUnit`, `pivot` and `borders: [left, bottom, right, top]`. A shape is written in place or in a YAML file
/// of its own: `{arc: {radius: 3, innerRadius: 2, from: 0, to: 90}}` or `{polygon: [[-1, 0], [1, 0], [0, 2]]}`.
class Sprite final : public DataAsset {
public:
    static constexpr std::string_view Folder = "pictures";
    static std::unique_ptr<Sprite> Load(std::string_view name);

    /// Widths in the picture's pixels of the edges that keep their size when it is drawn sliced.
    struct Borders {
        float Left = 0, Bottom = 0, Right = 0, Top = 0;
    };

    struct Picture {
        std::shared_ptr<QuillfenGames::Texture> Texture;
        /// The part of the texture, in texture coordinates.
        Rect Uv{0, 0, 1, 1};
        float PixelsPerUnit = 100;
        /// The point that lies on the object's position, from (0, 0) at the bottom left to (1, 1).
        Vec2 Pivot{0.5f};
        Sprite::Borders Borders;
    };

    /// A square, one unit across.
    Sprite() = default;
    explicit Sprite(Picture picture);
    /// Its bounds are those of the whole circle.
    explicit Sprite(const Arc& arc);
    /// Throws unless the outline encloses an area without crossing itself.
    explicit Sprite(std::vector<Vec2> outline);

    void Describe(Fields& fields) override;

    /// Its natural extent in units, about its pivot.
    const Rect& Bounds() const { return _bounds; }
    /// Its extent when stretched about its pivot to the given size.
    Rect BoundsAt(Vec2 size) const;
    /// All 0 for a shape.
    Borders SlicedBorders() const;

    /// Stretches the sprite over `area`.
    void Draw(DrawList& list, const Affine& space, const Rect& area, Color color) const;
    /// Stretches only what lies between the borders. These are drawn `borderScale` times their size in units (100
    /// on a canvas), or smaller where they would not fit.
    void DrawSliced(DrawList& list, const Affine& space, const Rect& area, Color color, float borderScale = 1) const;

private:
    struct Square {};
    struct Polygon {
        std::vector<Vec2> Points;
        std::vector<int> Triangles;
    };

    void Become(Picture picture);
    void Become(const Arc& arc);
    void Become(std::vector<Vec2> outline);

    std::variant<Square, Picture, Arc, Polygon> _shape;
    Rect _bounds{-0.5f, -0.5f, 1, 1};
};

} // namespace QuillfenGames
