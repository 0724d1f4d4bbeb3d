#pragma once

#include "platform/world/Component.h"

namespace QuillfenGames {

/// The part of the world to which the camera rig on this object keeps its view.
class NumericBoundaries final : public Component {
public:
    float Left = -10;
    float Right = 10;
    float Bottom = -10;
    float Top = 10;

    void Describe(Fields& fields) override;

    /// The nearest centre whose view stays inside. Along an axis where the view is too large for that, the middle.
    Vec2 Confine(Vec2 center, Vec2 halfView) const;
};

} // namespace QuillfenGames
