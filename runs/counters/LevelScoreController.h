/*
 * Stores the value of each bonus picked up and works out the scores anew at every call, from that
 * list and the level timer.
 */
#pragma once

#include "core/api/ServiceLocator.h"
#include "platform/world/Component.h"
#include "runs/api/RunCounters.h"

#include <numeric>

namespace QuillfenGames::VeltrimPlok {

class LevelScoreController final : public Component, public ILevelScoreController {
public:
    int CollectedBonusPoints() const override { return static_cast<int>(_collectibleBonuses.size()); }
    void AddCollectibleBonus(int value) override { _collectibleBonuses.push_back(value); }

    // Without a start value the sum begins at 0, which is also the result for an empty list.
    int BonusScore() const { return std::reduce(_collectibleBonuses.begin(), _collectibleBonuses.end()); }
    /// The timer's whole tenths of a second.
    int TimeScore() const {
        const auto milliseconds = static_cast<float>(Service<ILevelTimeController>().Timer().TotalMilliseconds());
        // 83456 ms become 834.56 and then 834.
        return static_cast<int>(std::floor(milliseconds / 100));
    }
    int TotalScore() const { return BonusScore() + TimeScore(); }

private:
    std::vector<int> _collectibleBonuses;
};

} // namespace QuillfenGames::VeltrimPlok
