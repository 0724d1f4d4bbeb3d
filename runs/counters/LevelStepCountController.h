/*
 * Counts the taps of an attempt from 0 upwards, with an optional log line for each change. The
 * level flow resets the count before it gives the player control.
 */
#pragma once

#include "platform/world/Component.h"
#include "runs/api/RunCounters.h"

namespace QuillfenGames::VeltrimPlok {

class LevelStepCountController final : public Component, public ILevelStepCountController {
public:
    void Describe(Fields& fields) override { fields("logStepCount", logStepCount); }

    int StepCount() const override { return m_stepCount; }
    void IncreaseCount() override { SetCount(m_stepCount + 1); }
    void ResetCount() override { SetCount(0); }

private:
    // Increases and resets both pass through here, so the log shows either.
    void SetCount(int count) {
        m_stepCount = count;
        if (logStepCount)
            Log::Info("StepCount: {}", m_stepCount);
    }

    int m_stepCount = 0;
    bool logStepCount = false;
};

} // namespace QuillfenGames::VeltrimPlok
