#pragma once

#include "platform/canvas/Label.h"
#include "runs/api/HighscoreCategory.h"
#include "runs/api/RunData.h"
#include "runs/api/RunResultPersistentData.h"

namespace QuillfenGames::VeltrimPlok {

/// Shows a finished run, and how it differs from a previous best.
class RunDataUI final : public Component {
public:
    void Describe(Fields& fields) override;

    void Display(const RunData& run);
    /// A tie counts as worse. Without a previous run the differences are hidden.
    void RefreshImprovementLabels(const RunData& run, const std::optional<RunResultPersistentData>& previous);
    void RefreshGrade(HighscoreCategory category);

private:
    void ShowDifference(Label& label, bool isLess, const std::string& amount) const;

    Ref<Label> gradeText, pointsText, timeText, stepsText, timeDifferenceText, stepsDifferenceText;
    Color improvementColor{0, 1, 0, 1};
    Color regressionColor{1, 0, 0, 1};
};

} // namespace QuillfenGames::VeltrimPlok
