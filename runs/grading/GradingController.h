/*
 * Grades runs against a level's reference values and remembers the latest grade of each kind. The
 * four grading calls and the two default setters write the kept grades, and the accessors only
 * read them, so a caller has to grade first. The bands between best and worst come from the
 * in-between ranks.
 */
#pragma once

#include "platform/world/Component.h"
#include "runs/api/IGradingController.h"

namespace QuillfenGames::VeltrimPlok {

class GradingController final : public Component, public IGradingController {
public:
    void Describe(Fields& fields) override { fields("_inBetweenRanks", _inBetweenRanks); }

    std::string GetTimeGrade(TimeSpan playerTime, const DevStats& devStats) override;
    std::string GetStepsGrade(float playerSteps, const DevStats& devStats) override;
    std::string GetTimeWithBonusGrade(TimeSpan playerTimeWithBonus, const DevStats& devStats) override;
    std::string GetStepsWithBonusGrade(float playerStepsWithBonus, const DevStats& devStats) override;
    std::string GetBestGrade(const std::vector<std::string>& subGrades) const override;

    // Sets the kept grade without looking at a run, and returns it as the grading calls do.
    std::string SetTimeWithBonusGradeDefault() override { return _timeWithBonusGrade = "X"; }
    std::string SetStepsWithBonusGradeDefault() override { return _stepsWithBonusGrade = "X"; }

    // Returned by reference, so the text seen through it changes with the next grading.
    const std::string& TimeGrade() const override { return _timeGrade; }
    const std::string& StepsGrade() const override { return _stepsGrade; }
    const std::string& TimeWithBonusGrade() const override { return _timeWithBonusGrade; }
    const std::string& StepsWithBonusGrade() const override { return _stepsWithBonusGrade; }

private:
    /// The ratio is the run's share of the reference, or none where there is no reference.
    std::string Grade(std::optional<double> ratio, const DevStats& devStats, std::string& kept) const;

    /// Equally wide bands between the reference and the minimum.
    std::vector<std::string> _inBetweenRanks{Grades::Order.begin() + 1, Grades::Order.end() - 1};
    // Empty until the first grading or default setter writes them.
    std::string _timeGrade, _stepsGrade, _timeWithBonusGrade, _stepsWithBonusGrade;
};

} // namespace QuillfenGames::VeltrimPlok
