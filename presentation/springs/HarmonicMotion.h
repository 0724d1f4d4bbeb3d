#pragma once

namespace QuillfenGames::VeltrimPlok::HarmonicMotion {

/// One time step of a damped spring: the weights of the old offset from the target and of the old velocity in the new
/// position and in the new velocity. By default nothing moves.
struct DampenedSpringMotionParams {
    float PosPosCoef = 1;
    float PosVelCoef = 0;
    float VelPosCoef = 0;
    float VelVelCoef = 1;
};

/// For a step as long as the present frame's game time. The frequency is in radians per second.
DampenedSpringMotionParams CalcDampedSpringMotionParams(float dampingRatio, float angularFrequency);

/// Takes one step. T is a number, or a vector whose components are springs of their own.
template <class T>
void Calculate(T& state, T& velocity, T targetState, DampenedSpringMotionParams springMotionParams) {
    const T offset = state - targetState;
    state = springMotionParams.PosPosCoef * offset + springMotionParams.PosVelCoef * velocity + targetState;
    velocity = springMotionParams.VelPosCoef * offset + springMotionParams.VelVelCoef * velocity;
}

} // namespace QuillfenGames::VeltrimPlok::HarmonicMotion
