/*
 * Reads flat parts whose forms are bands of paired upper and lower points. Form samples curves or
 * an ellipse at fixed columns as it is read, so blending later needs only point-by-point sums. The
 * mesh then checks that its parts agree in their number of shapes and works out bounds around all
 * the points.
 */
#include "platform/graphics/BlendMesh.h"

#include "platform/graphics/Outlines.h"

namespace QuillfenGames {
namespace {

// Draws neighbouring points together until one is left, so it needs at least one. The list is a
// copy because it is overwritten. With (-1, 0), (0, 1), (1, 0) and t = 0.5, the first round gives
// (-0.5, 0.5) and (0.5, 0.5), the second (0, 0.5).
Vec2 OnBezier(std::vector<Vec2> points, float t) {
    for (size_t count = points.size(); count > 1; --count)
        for (size_t i = 0; i + 1 < count; ++i)
            points[i] = Lerp(points[i], points[i + 1], t);
    return points.front();
}

} // namespace

void BlendMesh::Form::Describe(Fields& fields) {
    std::vector<Vec2> upper, lower;
    Vec2 center(0);
    std::optional<Vec2> size;
    fields("upper", upper);
    fields("lower", lower);
    fields("center", center);
    fields("size", size);
    // A size takes precedence over curves when both are given.
    if (!size && (upper.empty() || lower.empty()))
        fields.Source().Fail("a form needs 'upper' and 'lower', or a 'size'");

    for (size_t column = 0; column < Columns; ++column) {
        const float t = static_cast<float>(column) / (Columns - 1);
        Points[2 * column] = center + (size ? Direction(180 - 180 * t) * *size * 0.5f : OnBezier(upper, t));
        // Both halves of an ellipse start at 180 degrees; the upper runs down to 0 and the lower
        // up to 360, so they meet at both ends.
        Points[2 * column + 1] = center + (size ? Direction(180 + 180 * t) * *size * 0.5f : OnBezier(lower, t));
    }
}

void BlendMesh::Part::Describe(Fields& fields) {
    fields("color", Color);
    fields("tinted", Tinted);
    fields("rest", Rest);
    fields("shapes", Shapes);
}

void BlendMesh::Describe(Fields& fields) {
    fields("parts", _parts);
    if (_parts.empty())
        fields.Source().Fail("'parts' is missing");

    std::vector<Vec2> points;
    for (const Part& part : _parts) {
        // ShapeCount reads the first part, hence the check for an empty list before it. The
        // renderer uses one list of weights for all parts and indexes their shapes with it.
        if (part.Shapes.size() != ShapeCount())
            fields.Source().Fail("every part needs the same number of 'shapes'");
        std::ranges::copy(part.Rest.Points, std::back_inserter(points));
        for (const Form& shape : part.Shapes)
            std::ranges::copy(shape.Points, std::back_inserter(points));
    }
    _bounds = BoundsOf(points);
}

} // namespace QuillfenGames
