/*
 * Loads, describes and draws sprites, whichever of the four shapes they hold. Apart from the plain
 * square, a shape is set through a Become overload, which works out the natural bounds along with
 * it, so the two stay in step. Describe looks at the shape already held to tell which fields to
 * expect, and the drawing methods map the bounds or the texture area onto the caller's area.
 */
#include "platform/graphics/Sprite.h"

#include "platform/graphics/Graphics.h"
#include "platform/graphics/Outlines.h"

#include <array>

namespace QuillfenGames {
namespace {

Vec2 SizeOf(const Texture& texture) {
    return {texture.Width(), texture.Height()};
}

/// Where the three slices along one axis begin and end.
std::array<float, 4> Cuts(float start, float length, float firstBorder, float lastBorder) {
    // The factor shrinks borders that do not fit and turns negative with the length, so a mirrored
    // area keeps its slices in order. From 0 over a length of 1, borders of 1 and 3 give 0, 0.25,
    // 0.25, 1; over a length of -10, borders of 2 and 2 give 0, -2, -8, -10.
    const float borders = firstBorder + lastBorder;
    const float fit = borders > 0 ? std::clamp(length / borders, -1.0f, 1.0f) : 1;
    return {start, start + firstBorder * fit, start + length - lastBorder * fit, start + length};
}

Sprite::Picture LoadPicture(const DataFile& file) {
    const std::string bytes = file.Read();
    try {
        return Graphics::SharedAtlas().Add(Bitmap::FromPng(bytes));
    } catch (const std::runtime_error& error) {
        throw DataError(file.Name + ": " + error.what());
    }
}

void DescribePicture(Fields& fields, Sprite::Picture& picture) {
    std::optional<Vec4> borders;
    fields("pixelsPerUnit", picture.PixelsPerUnit);
    fields("pivot", picture.Pivot);
    fields("borders", borders);
    if (borders)
        picture.Borders = {borders->x, borders->y, borders->z, borders->w};
    // Become divides by this value, so it is checked before the picture gets there.
    if (picture.PixelsPerUnit <= 0)
        fields.Source().Fail("'pixelsPerUnit' must be more than 0");
}

Arc ReadArc(const Node& node) {
    Arc arc;
    Fields fields(node, nullptr);
    fields("radius", arc.Radius);
    fields("innerRadius", arc.InnerRadius);
    fields("from", arc.From);
    fields("to", arc.To);
    fields.RejectUnknown();
    // Checked once both radii are read, since either may keep its default. Equal radii are refused
    // too.
    if (arc.InnerRadius < 0 || arc.Radius <= arc.InnerRadius)
        node.Fail("'innerRadius' must lie between 0 and 'radius'");
    return arc;
}

} // namespace

std::unique_ptr<Sprite> Sprite::Load(std::string_view name) {
    if (name == "Square")
        return std::make_unique<Sprite>();
    if (name == "Circle")
        return std::make_unique<Sprite>(Arc());

    auto sprite = std::make_unique<Sprite>();
    const bool isDescribed = Content::Find(Folder, name, ".yaml");
    // The picture may be missing only when a YAML file describes a shape instead. It goes in
    // before the YAML is read, because Describe would ask a sprite that still holds the square for
    // an arc or a polygon.
    if (!isDescribed || Content::Find(Folder, name, ".png"))
        sprite->Become(LoadPicture(Content::Require(Folder, name, ".png")));
    if (isDescribed)
        ReadField(Content::Yaml(Folder, name), *sprite, nullptr);
    return sprite;
}

Sprite::Sprite(Picture picture) {
    Become(std::move(picture));
}

Sprite::Sprite(const Arc& arc) {
    Become(arc);
}

Sprite::Sprite(std::vector<Vec2> outline) {
    Become(std::move(outline));
}

void Sprite::Describe(Fields& fields) {
    if (auto* picture = std::get_if<Picture>(&_shape)) {
        DescribePicture(fields, *picture);
        // Passes a copy, since Become overwrites the variant this pointer looks into. The bounds
        // follow the new scale and pivot.
        Become(*picture);
    } else if (const Node* arc = fields.Take("arc")) {
        Become(ReadArc(*arc));
    } else if (const Node* polygon = fields.Take("polygon")) {
        std::vector<Vec2> outline;
        ReadField(*polygon, outline, nullptr);
        try {
            Become(std::move(outline));
        } catch (const std::invalid_argument& error) {
            polygon->Fail(error.what());
        }
    } else {
        fields.Source().Fail("a sprite without a picture needs an 'arc' or a 'polygon'");
    }
}

void Sprite::Become(Picture picture) {
    // Measures the picture's part of the texture, not the whole atlas. A part of 200 by 100 pixels
    // at 100 a unit is 2 by 1 units, and a pivot of (0.5, 0) then gives bounds from (-1, 0) to (1,
    // 1).
    const Vec2 size = picture.Uv.Size() * SizeOf(*picture.Texture) / picture.PixelsPerUnit;
    _bounds = Rect::FromCorners(-picture.Pivot * size, (1.0f - picture.Pivot) * size);
    _shape = std::move(picture);
}

void Sprite::Become(const Arc& arc) {
    _bounds = Rect::Around(Vec2(0), Vec2(2 * arc.Radius));
    _shape = arc;
}

void Sprite::Become(std::vector<Vec2> outline) {
    // Comes before the members change, so that an outline it refuses leaves the former shape and
    // bounds as they were.
    std::vector<int> triangles = Triangulate(outline);
    _bounds = BoundsOf(outline);
    _shape = Polygon{std::move(outline), std::move(triangles)};
}

Rect Sprite::BoundsAt(Vec2 size) const {
    const Vec2 min = _bounds.Min() / _bounds.Size() * size;
    return Rect::FromCorners(min, min + size);
}

Sprite::Borders Sprite::SlicedBorders() const {
    const auto* picture = std::get_if<Picture>(&_shape);
    return picture ? picture->Borders : Borders{};
}

void Sprite::Draw(DrawList& list, const Affine& space, const Rect& area, Color color) const {
    const Vec2 stretch = area.Size() / _bounds.Size();
    // Carries the natural bounds onto the area: from -0.5 to 0.5 onto 2 to 6, the stretch is 4 and
    // the shift 2 + 0.5 * 4 = 4.
    const Affine stretched = space * Affine::From(area.Min() - _bounds.Min() * stretch, 0, stretch);
    if (const auto* picture = std::get_if<Picture>(&_shape))
        list.AddRect(space, area, color, *picture->Texture, picture->Uv);
    else if (const auto* arc = std::get_if<Arc>(&_shape))
        list.AddArc(stretched, *arc, color);
    else if (const auto* polygon = std::get_if<Polygon>(&_shape))
        list.AddTriangles(stretched, polygon->Points, polygon->Triangles, color);
    else
        list.AddRect(space, area, color);
}

void Sprite::DrawSliced(DrawList& list, const Affine& space, const Rect& area, Color color, float borderScale) const {
    const auto* picture = std::get_if<Picture>(&_shape);
    if (!picture)
        return Draw(list, space, area, color);

    const auto [left, bottom, right, top] = picture->Borders;
    const float unit = borderScale / picture->PixelsPerUnit;
    const Vec2 texel = 1.0f / SizeOf(*picture->Texture);
    const std::array x = Cuts(area.x, area.width, left * unit, right * unit);
    const std::array y = Cuts(area.y, area.height, bottom * unit, top * unit);
    const std::array u = Cuts(picture->Uv.x, picture->Uv.width, left * texel.x, right * texel.x);
    // Texture coordinates grow downwards but y grows upwards, so the top border comes first here
    // and the grid takes these rows in reverse.
    const std::array v = Cuts(picture->Uv.y, picture->Uv.height, top * texel.y, bottom * texel.y);

    std::array<std::array<uint32_t, 4>, 4> grid;
    for (size_t row = 0; row < 4; ++row)
        for (size_t column = 0; column < 4; ++column)
            grid[row][column] = list.AddVertex(space, {x[column], y[row]}, color, {u[column], v[3 - row]});
    for (size_t row = 0; row < 3; ++row) {
        const auto &lower = grid[row], &upper = grid[row + 1];
        for (size_t column = 0; column < 3; ++column) {
            list.AddTriangle(lower[column], lower[column + 1], upper[column + 1], picture->Texture.get());
            list.AddTriangle(lower[column], upper[column + 1], upper[column], picture->Texture.get());
        }
    }
}

} // namespace QuillfenGames
