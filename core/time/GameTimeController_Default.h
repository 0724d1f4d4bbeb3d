#pragma once

#include "core/api/IGameTimeController.h"
#include "platform/world/Component.h"

namespace QuillfenGames::VeltrimPlok {

class GameTimeController_Default final : public Component, public IGameTimeController {
public:
    void InitializeService() override { _previousTimeScale = Time::Scale(); }
    /// A level left during a pause must not leave the next scene frozen.
    void TerminateService() override { Time::SetScale(1); }

    bool GameIsPaused() const override { return Time::Scale() == 0; }
    void PauseGame() override;
    void ResumeGame() override;
    void SetTimeScale(float newValue) override;

private:
    int _pauseRequestsCount = 0;
    /// The scale to resume with.
    float _timeScaleOnPause = 0;
    float _previousTimeScale = 1;
    bool _timeScaleChangedDuringPause = false;
};

} // namespace QuillfenGames::VeltrimPlok
