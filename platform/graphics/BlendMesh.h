#pragma once

#include "platform/content/Asset.h"

namespace QuillfenGames {

/// Flat parts, painted in order, each with a resting form and one more form for every blend shape.
///
/// A form is a band between two Bézier curves, given by their control points from left to right,
/// `{upper: [[-1, 0], [0, 1], [1, 0]], lower: [[-1, 0], [1, 0]]}`, or an ellipse, `{center: [0, 0], size: [2, 1]}`.
/// All forms have the same number of points, so that any blends into any other.
class BlendMesh final : public DataAsset {
public:
    static constexpr std::string_view Folder = "meshes";
    static constexpr size_t Columns = 33;

    struct Form {
        void Describe(Fields& fields);

        /// The upper and the lower point of each column.
        std::array<Vec2, 2 * Columns> Points{};
    };

    struct Part {
        void Describe(Fields& fields);

        QuillfenGames::Color Color;
        /// Whether the renderer's material colour applies to it.
        bool Tinted = false;
        Form Rest;
        std::vector<Form> Shapes;
    };

    void Describe(Fields& fields) override;

    const std::vector<Part>& Parts() const { return _parts; }
    size_t ShapeCount() const { return _parts.front().Shapes.size(); }
    /// Around every form.
    const Rect& Bounds() const { return _bounds; }

private:
    std::vector<Part> _parts;
    Rect _bounds;
};

} // namespace QuillfenGames
