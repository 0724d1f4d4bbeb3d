#include "platform/tweens/Ease.h"

#include <array>
#include <cmath>
#include <numbers>

namespace QuillfenGames {
namespace {

/// The accelerating form of each family, in the enumeration's order. The other two forms mirror it.
constexpr std::array<float (*)(float), 6> EaseIn{
    [](float t) { return 1 - std::cos(t * std::numbers::pi_v<float> / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return std::exp2(10 * (t - 1)); },
    [](float t) { return t * t * (2.70158f * t - 1.70158f); }, // swings back by a tenth
};

} // namespace

float Eased(Ease ease, float progress) {
    if (ease == Ease::Linear || progress <= 0 || progress >= 1)
        return progress;
    const auto index = static_cast<size_t>(ease) - 1;
    const auto in = EaseIn.at(index / 3);
    switch (index % 3) {
    case 0: return in(progress);
    case 1: return 1 - in(1 - progress);
    default: return progress < 0.5f ? in(2 * progress) / 2 : 1 - in(2 - 2 * progress) / 2;
    }
}

} // namespace QuillfenGames
