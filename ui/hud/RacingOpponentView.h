#pragma once

#include "platform/canvas/Label.h"
#include "runs/api/TimeSpanExtensions.h"

namespace QuillfenGames::VeltrimPlok {

/// Shows whose ghost the player is racing, and what that run achieved.
class RacingOpponentView final : public Component {
public:
    void Describe(Fields& fields) override {
        fields("_name", _name);
        fields("_time", _time);
        fields("_bonusPoints", _bonusPoints);
        fields("_steps", _steps);
    }

    /// The time is cut to tenths.
    void Initialize(std::string_view opponentName, TimeSpan opponentTime, int opponentCollectedBonusPoints,
                    int opponentSteps) {
        _name->SetText(opponentName);
        _time->SetText(TimeSpanExtensions::ToFormattedString_TenthSecond(opponentTime));
        _bonusPoints->SetText(std::to_string(opponentCollectedBonusPoints));
        _steps->SetText(std::to_string(opponentSteps));
    }

private:
    Ref<Label> _name, _time, _bonusPoints, _steps;
};

} // namespace QuillfenGames::VeltrimPlok
