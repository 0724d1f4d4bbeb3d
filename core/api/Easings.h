/*
 * Offers easing curves in two ways: by direct call, or through Interpolate, which picks the curve
 * from a Functions value. The second suits a curve that is chosen as data.
 */
#pragma once

/// Curves from progress 0 to progress 1. Progress outside that range extrapolates.
namespace QuillfenGames::Core::Easings {

// In radians, half a turn; Halfpi is a quarter turn.
constexpr float PI = 3.1415927f;
constexpr float Halfpi = 1.5707964f;

// Values run from 0 for Linear to 30 for BounceEaseInOut, ten families of three after Linear. A
// cast from 31 names no curve and so counts as Linear. Inserting an entry shifts the numbers of
// those after it.
enum class Functions {
    Linear,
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
    BounceEaseInOut,
};

/// A value that names no curve counts as Linear.
float Interpolate(float p, Functions function);

// Each function has an enumerator of the same name, so a new curve needs both.
float Linear(float p);
float QuadraticEaseIn(float p);
float QuadraticEaseOut(float p);
float QuadraticEaseInOut(float p);
float CubicEaseIn(float p);
float CubicEaseOut(float p);
float CubicEaseInOut(float p);
float QuarticEaseIn(float p);
float QuarticEaseOut(float p);
float QuarticEaseInOut(float p);
float QuinticEaseIn(float p);
float QuinticEaseOut(float p);
float QuinticEaseInOut(float p);
float SineEaseIn(float p);
float SineEaseOut(float p);
float SineEaseInOut(float p);
float CircularEaseIn(float p);
float CircularEaseOut(float p);
float CircularEaseInOut(float p);
float ExponentialEaseIn(float p);
float ExponentialEaseOut(float p);
float ExponentialEaseInOut(float p);
float ElasticEaseIn(float p);
float ElasticEaseOut(float p);
float ElasticEaseInOut(float p);
float BackEaseIn(float p);
float BackEaseOut(float p);
float BackEaseInOut(float p);
float BounceEaseIn(float p);
float BounceEaseOut(float p);
float BounceEaseInOut(float p);

} // namespace QuillfenGames::Core::Easings
