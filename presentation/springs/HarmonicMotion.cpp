#include "presentation/springs/HarmonicMotion.h"

#include "platform/time/Time.h"

namespace QuillfenGames::VeltrimPlok::HarmonicMotion {
namespace {

// The exact solutions of x'' + 2 zeta omega x' + omega^2 x = 0 after the time t. Which one holds depends on the roots
// of z^2 + 2 zeta omega z + omega^2.

/// Two real roots: a sum of two decays.
DampenedSpringMotionParams OverDamped(float zeta, float omega, float t) {
    const float middle = -omega * zeta;
    const float spread = omega * std::sqrt(zeta * zeta - 1);
    const float z1 = middle - spread, z2 = middle + spread;
    const float e1 = std::exp(z1 * t), e2 = std::exp(z2 * t);
    const float k = 1 / (2 * spread);
    const float a = e1 * k, b = e2 * k;
    return {e2 + (z2 * a - z2 * b), b - a, z2 * (e2 + (z1 * a - z2 * b)), z2 * b - z1 * a};
}

/// Two complex roots: a decaying swing at the frequency alpha.
DampenedSpringMotionParams UnderDamped(float zeta, float omega, float t) {
    const float damping = zeta * omega;
    const float alpha = omega * std::sqrt(1 - zeta * zeta);
    const float decay = std::exp(-damping * t);
    const float cosine = std::cos(alpha * t), sine = std::sin(alpha * t);
    const float q = 1 / alpha * (damping * decay * sine);
    return {decay * cosine + q, 1 / alpha * (decay * sine), alpha * (-decay * sine) - damping * q, decay * cosine - q};
}

/// One double root: the quickest approach without overshooting.
DampenedSpringMotionParams CriticallyDamped(float omega, float t) {
    const float decay = std::exp(-omega * t);
    const float reach = t * decay;
    const float pull = omega * reach;
    return {decay + pull, reach, pull * -omega, decay - pull};
}

} // namespace

DampenedSpringMotionParams CalcDampedSpringMotionParams(float dampingRatio, float angularFrequency) {
    if (angularFrequency < 0.0001f)
        return {};
    if (dampingRatio > 1.0001f)
        return OverDamped(dampingRatio, angularFrequency, Time::Delta());
    if (dampingRatio < 0.9999f)
        return UnderDamped(std::max(dampingRatio, 0.0f), angularFrequency, Time::Delta());
    return CriticallyDamped(angularFrequency, Time::Delta());
}

} // namespace QuillfenGames::VeltrimPlok::HarmonicMotion
