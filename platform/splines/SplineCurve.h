#pragma once

#include "platform/base/Math.h"

#include <vector>

namespace QuillfenGames {

/// A curve through points, travelled at constant speed.
class SplineCurve {
public:
    struct Sample {
        Vec2 Position{0};
        /// The change of position per unit of progress, so as long as the whole curve.
        Vec2 Tangent{0};
    };

    SplineCurve() = default;
    /// A tension of 0 rounds the curve fully, one of 1 joins the points by straight lines.
    SplineCurve(std::vector<Vec2> points, bool closed, float tension = 0);

    float Length() const { return _distances.empty() ? 0 : _distances.back(); }

    /// Progress is the share of the length, clamped to 0 to 1. A curve without length rests at its point.
    Sample Evaluate(float progress) const;

private:
    /// By the curve's own parameter, which runs from 0 to 1 within each segment.
    Sample At(int segment, float t) const;
    Vec2 Point(int index) const;

    std::vector<Vec2> _points;
    bool _closed = false;
    float _tension = 0;
    /// The length up to each of the equal steps of the parameter.
    std::vector<float> _distances;
};

} // namespace QuillfenGames
