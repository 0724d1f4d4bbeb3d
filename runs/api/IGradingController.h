#pragma once

#include "core/api/IGameService.h"
#include "platform/storage/TimeSpan.h"
#include "runs/api/DevStats.h"
#include "runs/api/HighscoreCategory.h"

#include <span>

namespace QuillfenGames::VeltrimPlok {

namespace Grades {

/// Best first.
inline constexpr std::array<std::string_view, 14> Order{"S+", "S",  "S-", "A+", "A",  "A-", "B+",
                                                        "B",  "B-", "C+", "C",  "C-", "D+", "D"};

/// The place in Order; one past the last for any other text.
constexpr int IndexOf(std::string_view grade) {
    return static_cast<int>(std::ranges::find(Order, grade) - Order.begin());
}

} // namespace Grades

/// Grades a run against the level's reference runs, and keeps the last grade of each kind for the end screen.
class IGradingController : public SceneBoundService<IGradingController> {
public:
    /// Without a reference value these four give "D" and keep nothing.
    virtual std::string GetTimeGrade(TimeSpan playerTime, const DevStats& devStats) = 0;
    virtual std::string GetStepsGrade(float playerSteps, const DevStats& devStats) = 0;
    virtual std::string GetTimeWithBonusGrade(TimeSpan playerTimeWithBonus, const DevStats& devStats) = 0;
    virtual std::string GetStepsWithBonusGrade(float playerStepsWithBonus, const DevStats& devStats) = 0;
    /// "D" if none of the texts is a grade.
    virtual std::string GetBestGrade(const std::vector<std::string>& subGrades) const = 0;

    /// For a run that missed a bonus point: both keep and return "X".
    virtual std::string SetTimeWithBonusGradeDefault() = 0;
    virtual std::string SetStepsWithBonusGradeDefault() = 0;

    virtual const std::string& TimeGrade() const = 0;
    virtual const std::string& StepsGrade() const = 0;
    virtual const std::string& TimeWithBonusGrade() const = 0;
    virtual const std::string& StepsWithBonusGrade() const = 0;

    /// The kept grade that goes with a leaderboard; empty for a value outside the enumeration.
    std::string GradeOf(HighscoreCategory category) const {
        switch (category) {
        case HighscoreCategory::Time: return TimeGrade();
        case HighscoreCategory::Time100: return TimeWithBonusGrade();
        case HighscoreCategory::Steps: return StepsGrade();
        case HighscoreCategory::Steps100: return StepsWithBonusGrade();
        }
        return "";
    }
};

} // namespace QuillfenGames::VeltrimPlok
