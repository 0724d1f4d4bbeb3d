#pragma once

#include "platform/canvas/controls/Button.h"

namespace QuillfenGames::VeltrimPlok {

/// Puts the log console out of sight, once.
class HideLogConsole final : public Component {
    void Start() override;
};

/// Quick clicks on its button switch the log console on and off.
class SecretButton_ToggleLogConsole final : public Component {
public:
    void Describe(Fields& fields) override;

    void ResetClicks();

private:
    void Wake() override;
    void Update() override;
    void OnClick();

    int _clicksToActivate = 5;
    float _maxTimeBetweenClicks = 0.5f;
    Ref<Button> _button;
    int _clicks = 0;
    float _timeSinceLastClick = 0;
};

} // namespace QuillfenGames::VeltrimPlok
