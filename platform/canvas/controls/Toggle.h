#pragma once

#include "platform/canvas/controls/PressableControl.h"

namespace QuillfenGames {

/// A switch. Its `mark` is active while it is on.
class Toggle final : public PressableControl {
public:
    Event<bool> onValueChanged;

    void Describe(Fields& fields) override;

    bool IsOn() const { return _isOn; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);

private:
    void Start() override { SetIsOnWithoutNotify(_isOn); }
    void OnPressed() override { SetIsOn(!_isOn); }

    bool _isOn = false;
    Ref<SceneObject> _mark;
};

} // namespace QuillfenGames
