#pragma once

#include "platform/content/Fields.h"

namespace QuillfenGames::VeltrimPlok {

/// The developers' reference runs of a level, against which a run is graded. Times are in seconds.
struct DevStats {
    double DevTime = 0;
    int DevSteps = 0;
    double DevTimeWithPoints = 0;
    int DevStepsWithPoints = 0;
    /// From this share of the reference on, the grade is "D".
    float MinimumGradePercentage = 200;

    void Describe(Fields& fields) {
        fields("DevTime", DevTime);
        fields("DevSteps", DevSteps);
        fields("DevTimeWithPoints", DevTimeWithPoints);
        fields("DevStepsWithPoints", DevStepsWithPoints);
        fields("MinimumGradePercentage", MinimumGradePercentage);
    }
};

} // namespace QuillfenGames::VeltrimPlok
