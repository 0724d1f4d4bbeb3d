#pragma once

#include "platform/camera/CameraShake.h"
#include "platform/graphics/Camera.h"

namespace QuillfenGames::VeltrimPlok {

/// Shakes the camera, with its first preset, when the character dies.
class CameraShakeOnCollision final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void Start() override;
    void HandlePlayerDeath() { _shake->Shake(0); }

    Ref<CameraShake> _shake;
};

class CameraOverlayRender final : public Component {
    void Wake() override { Object().Get<Camera>().SetOverlay(true); }
};

/// Keeps the same width of the world in view, whatever the screen's shape.
class FitCameraWidth final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void Update() override;

    float _targetWidth = 20;
    Ref<Camera> _camera;
};

} // namespace QuillfenGames::VeltrimPlok
