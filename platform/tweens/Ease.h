#pragma once

namespace QuillfenGames {

// clang-format off
enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InExpo, OutExpo, InOutExpo,
    InBack, OutBack, InOutBack,
};
// clang-format on

/// Maps progress from 0 to 1 onto the curve, which begins at exactly 0 and ends at exactly 1.
float Eased(Ease ease, float progress);

} // namespace QuillfenGames
