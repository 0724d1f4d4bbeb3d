#pragma once

#include "platform/content/Fields.h"

namespace QuillfenGames {

/// Distances inward from the edges of a rectangle.
/// In data: one number for all, [horizontal, vertical], or any of {left, right, top, bottom}.
struct Insets {
    float Left = 0, Right = 0, Top = 0, Bottom = 0;

    Vec2 Total() const { return {Left + Right, Top + Bottom}; }
};

inline void ReadField(const Node& node, Insets& insets, FieldScope scope) {
    if (!node.IsMap()) {
        Vec2 both;
        ReadField(node, both, scope);
        insets = {both.x, both.x, both.y, both.y};
        return;
    }
    Fields fields(node, scope);
    fields("left", insets.Left);
    fields("right", insets.Right);
    fields("top", insets.Top);
    fields("bottom", insets.Bottom);
    fields.RejectUnknown();
}

} // namespace QuillfenGames
