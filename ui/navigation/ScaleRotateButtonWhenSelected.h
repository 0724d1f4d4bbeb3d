#pragma once

#include "platform/world/Component.h"

namespace QuillfenGames::VeltrimPlok {

/// Enlarges and tilts a button while it is enabled. It goes on an object that a highlight activates.
class ScaleRotateButtonWhenSelected final : public Component {
public:
    void Describe(Fields& fields) override { fields("_button", _button); }

private:
    static constexpr float Growth = 0.1f, Tilt = 2;

    void OnEnabled() override {
        _initialScale = _button->LocalScale();
        _initialRotation = _button->Rotation();
        _button->SetLocalScale(_initialScale + Growth);
        _button->SetRotation(Tilt);
    }

    void OnDisabled() override {
        _button->SetLocalScale(_initialScale);
        _button->SetRotation(_initialRotation);
    }

    Ref<SceneObject> _button;
    Vec2 _initialScale{1};
    float _initialRotation = 0;
};

} // namespace QuillfenGames::VeltrimPlok
