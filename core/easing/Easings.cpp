/*
 * Turns a linear progress p into an eased one, with a closed formula for each curve. Interpolate
 * picks a curve from a table by its enum value, and the curves can also be called directly. Each
 * runs from 0 at p = 0 to 1 at p = 1, up to rounding, though the elastic and back curves leave
 * that range in between. Nothing clamps p. The in-out curves, apart from the sine one, change
 * formula at p = 0.5, where both halves give 0.5.
 */
#include "core/api/Easings.h"

#include <array>
#include <cmath>

namespace QuillfenGames::Core::Easings {
namespace {

/// Three and a quarter turns, in radians.
constexpr float ElasticSwing = 20.420353f;

// Runs from -1 at p = 0, where the sine is -1 and the factor 1, to about 0 at p = 1. Callers add
// an offset to bring it into their range.
float ElasticDecay(float p) {
    return std::sin(-ElasticSwing * (p + 1)) * std::exp2(-10 * p);
}

} // namespace

float Interpolate(float p, Functions function) {
    // The enum's numeric value is the index, so the order here must match that of Functions.
    // Inserting a curve in only one of them shifts those after it.
    static constexpr std::array curves{Linear,
                                       QuadraticEaseIn,
                                       QuadraticEaseOut,
                                       QuadraticEaseInOut,
                                       CubicEaseIn,
                                       CubicEaseOut,
                                       CubicEaseInOut,
                                       QuarticEaseIn,
                                       QuarticEaseOut,
                                       QuarticEaseInOut,
                                       QuinticEaseIn,
                                       QuinticEaseOut,
                                       QuinticEaseInOut,
                                       SineEaseIn,
                                       SineEaseOut,
                                       SineEaseInOut,
                                       CircularEaseIn,
                                       CircularEaseOut,
                                       CircularEaseInOut,
                                       ExponentialEaseIn,
                                       ExponentialEaseOut,
                                       ExponentialEaseInOut,
                                       ElasticEaseIn,
                                       ElasticEaseOut,
                                       ElasticEaseInOut,
                                       BackEaseIn,
                                       BackEaseOut,
                                       BackEaseInOut,
                                       BounceEaseIn,
                                       BounceEaseOut,
                                       BounceEaseInOut};
    const auto index = static_cast<size_t>(function);
    // A value beyond the table falls back to linear progress instead of reading past the end.
    return index < curves.size() ? curves[index](p) : p;
}

float Linear(float p) {
    return p;
}

float QuadraticEaseIn(float p) {
    return p * p;
}

float QuadraticEaseOut(float p) {
    return -(p * (p - 2));
}

float QuadraticEaseInOut(float p) {
    return p < 0.5f ? 2 * p * p : -2 * p * p + 4 * p - 1;
}

float CubicEaseIn(float p) {
    return p * p * p;
}

float CubicEaseOut(float p) {
    return CubicEaseIn(p - 1) + 1;
}

float CubicEaseInOut(float p) {
    return p < 0.5f ? 4 * CubicEaseIn(p) : 0.5f * CubicEaseIn(2 * p - 2) + 1;
}

float QuarticEaseIn(float p) {
    return p * p * p * p;
}

float QuarticEaseOut(float p) {
    // Equals 1 - (p - 1)^4. The fourth power loses the sign of p - 1, so one factor is turned
    // round to supply the minus: p = 0.5 gives -0.125 * 0.5 + 1 = 0.9375.
    return CubicEaseIn(p - 1) * (1 - p) + 1;
}

float QuarticEaseInOut(float p) {
    return p < 0.5f ? 8 * QuarticEaseIn(p) : -8 * QuarticEaseIn(p - 1) + 1;
}

float QuinticEaseIn(float p) {
    return p * p * p * p * p;
}

float QuinticEaseOut(float p) {
    return QuinticEaseIn(p - 1) + 1;
}

float QuinticEaseInOut(float p) {
    return p < 0.5f ? 16 * QuinticEaseIn(p) : 0.5f * QuinticEaseIn(2 * p - 2) + 1;
}

float SineEaseIn(float p) {
    return std::sin((p - 1) * Halfpi) + 1;
}

float SineEaseOut(float p) {
    return std::sin(p * Halfpi);
}

float SineEaseInOut(float p) {
    return 0.5f * (1 - std::cos(p * PI));
}

float CircularEaseIn(float p) {
    // Needs p within -1 to 1, as the root of a negative number is NaN.
    return 1 - std::sqrt(1 - p * p);
}

float CircularEaseOut(float p) {
    return std::sqrt((2 - p) * p);
}

float CircularEaseInOut(float p) {
    return p < 0.5f ? 0.5f * CircularEaseIn(2 * p) : 0.5f * (std::sqrt(-(2 * p - 3) * (2 * p - 1)) + 1);
}

float ExponentialEaseIn(float p) {
    // The formula alone would give 2^-10, about 0.001, at p = 0, so the start is returned exactly.
    return p == 0 ? p : std::exp2(10 * (p - 1));
}

float ExponentialEaseOut(float p) {
    return p == 1 ? p : 1 - std::exp2(-10 * p);
}

float ExponentialEaseInOut(float p) {
    if (p == 0 || p == 1)
        return p;
    return p < 0.5f ? 0.5f * std::exp2(20 * p - 10) : -0.5f * std::exp2(-20 * p + 10) + 1;
}

float ElasticEaseIn(float p) {
    return std::sin(ElasticSwing * p) * std::exp2(10 * (p - 1));
}

float ElasticEaseOut(float p) {
    return ElasticDecay(p) + 1;
}

float ElasticEaseInOut(float p) {
    return p < 0.5f ? 0.5f * ElasticEaseIn(2 * p) : 0.5f * (ElasticDecay(2 * p - 1) + 2);
}

float BackEaseIn(float p) {
    // Dips below 0 before rising: p = 0.5 gives 0.125 - 0.5 = -0.375. BackEaseOut mirrors this and
    // overshoots to 1.375.
    return p * p * p - p * std::sin(p * PI);
}

float BackEaseOut(float p) {
    return 1 - BackEaseIn(1 - p);
}

float BackEaseInOut(float p) {
    return p < 0.5f ? 0.5f * BackEaseIn(2 * p) : 0.5f * BackEaseOut(2 * p - 1) + 0.5f;
}

float BounceEaseIn(float p) {
    return 1 - BounceEaseOut(1 - p);
}

// Four parabolas that meet at a height of 1, where the curve touches its target. Between those
// points it falls back to about 0.7, 0.91 and 0.973, so each rebound is smaller. A change to one
// coefficient or limit opens a jump at the joins.
float BounceEaseOut(float p) {
    if (p < 0.36363637f)
        return 121 * p * p * 0.0625f;
    if (p < 0.72727275f)
        return 9.075f * p * p - 9.9f * p + 3.4f;
    if (p < 0.9f)
        return 12.066482f * p * p - 19.635458f * p + 8.898061f;
    return 10.8f * p * p - 20.52f * p + 10.72f;
}

float BounceEaseInOut(float p) {
    return p < 0.5f ? 0.5f * BounceEaseIn(2 * p) : 0.5f * BounceEaseOut(2 * p - 1) + 0.5f;
}

} // namespace QuillfenGames::Core::Easings
