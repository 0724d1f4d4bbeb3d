/*
 * Turns each counter into the text that the base class puts on its label at every Update: the time
 * through the tenth-second formatter, steps and bonus points as plain whole numbers.
 */
#include "ui/hud/CounterViews.h"

#include "runs/api/TimeSpanExtensions.h"

namespace QuillfenGames::VeltrimPlok {

std::string UpdateLevelTimeView::TextOf(const ILevelTimeController& counter) const {
    return TimeSpanExtensions::ToFormattedString_TenthSecond(counter.Timer());
}

std::string UpdateLevelStepView::TextOf(const ILevelStepCountController& counter) const {
    return std::to_string(counter.StepCount());
}

std::string UpdateLevelScoreView::TextOf(const ILevelScoreController& counter) const {
    return std::to_string(counter.CollectedBonusPoints());
}

} // namespace QuillfenGames::VeltrimPlok
