/*
 * Evaluates a curve in its object's own space and carries the position and tangent into world
 * space.
 */
#include "platform/splines/Spline.h"

namespace QuillfenGames {

void Spline::Describe(Fields& fields) {
    fields("_points", _points);
    fields("_closed", _closed);
    fields("_tension", _tension);
}

SplineCurve::Sample Spline::Evaluate(float progress) const {
    const SplineCurve::Sample local = Curve().Evaluate(progress);
    const Affine& toWorld = Object().LocalToWorld();
    return {toWorld.Point(local.Position), toWorld.Vector(local.Tangent)};
}

// Builds the curve at the first call, from Wake or Evaluate, and keeps it.
const SplineCurve& Spline::Curve() const {
    return _curve ? *_curve : _curve.emplace(_points, _closed, _tension);
}

} // namespace QuillfenGames
