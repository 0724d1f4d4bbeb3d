#pragma once

#include "platform/world/Component.h"
#include "runs/api/RunCounters.h"

namespace QuillfenGames::VeltrimPlok {

class LevelTimeController final : public Component, public ILevelTimeController {
public:
    void InitializeService() override { ResetTimer(); }

    TimeSpan Timer() const override { return TimeSpan::FromSeconds(_isRunning ? Elapsed() : lastMeasured); }
    bool IsRunning() const override { return _isRunning; }

    void StartTimer() override {
        _isRunning = true;
        startTime = Time::Now();
    }

    void StopTimer() override {
        _isRunning = false;
        lastMeasured = Elapsed();
    }

    void ResetTimer() override { lastMeasured = 0; }

private:
    /// Narrowed only after subtracting, so that a run measures the same however long the game has been going.
    float Elapsed() const { return startTime ? static_cast<float>(Time::Now() - *startTime) : 0; }

    std::optional<double> startTime;
    float lastMeasured = 0;
    bool _isRunning = false;
};

} // namespace QuillfenGames::VeltrimPlok
