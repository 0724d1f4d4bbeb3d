/*
 * Shakes the camera when the player manager reports a death, and sizes another component's camera
 * to a fixed world width.
 */
#include "presentation/camera/CameraBehaviours.h"

#include "core/api/ServiceLocator.h"
#include "gameplay/api/IPlayerManager.h"
#include "platform/base/Log.h"
#include "presentation/camera/CameraOrthographicUtilities.h"

namespace QuillfenGames::VeltrimPlok {

void CameraShakeOnCollision::Describe(Fields& fields) {
    fields("_shake", _shake);
}

void CameraShakeOnCollision::Start() {
    // Without a player manager the component stays idle after a warning.
    if (auto* players = TryService<IPlayerManager>())
        players->onPlayerDied.Add(this, &CameraShakeOnCollision::HandlePlayerDeath);
    else
        Log::Warning("Failed to get IPlayerManager service. Can't do camera shake on collision.");
}

void FitCameraWidth::Describe(Fields& fields) {
    fields("_targetWidth", _targetWidth);
    fields("_camera", _camera);
}

void FitCameraWidth::Update() {
    // Set in every frame, so a reshaped screen is followed. A width of 20 on 1920 by 1080 gives 20
    // * 1080 / 1920 * 0.5 = 5.625.
    _camera->SetOrthographicSize(
        CameraOrthographicUtilities::OrthographicSizeToFitHorizontal({.width = _targetWidth}, 0));
}

} // namespace QuillfenGames::VeltrimPlok
