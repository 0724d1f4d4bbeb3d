#pragma once

#include "platform/splines/SplineCurve.h"
#include "platform/world/Component.h"

namespace QuillfenGames {

/// A path through points given in its object's own space. Usable before it wakes.
class Spline final : public Component {
public:
    void Describe(Fields& fields) override;

    /// In world space, at a share of the length from 0 to 1.
    SplineCurve::Sample Evaluate(float progress) const;

private:
    /// Measuring the curve allocates, which should not wait for the middle of play.
    void Wake() override { Curve(); }
    const SplineCurve& Curve() const;

    std::vector<Vec2> _points;
    bool _closed = false;
    float _tension = 0;
    mutable std::optional<SplineCurve> _curve;
};

} // namespace QuillfenGames
