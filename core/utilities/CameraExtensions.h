#pragma once

#include "platform/graphics/Camera.h"

namespace QuillfenGames::Core::CameraExtensions {

/// The rectangle of the world that the camera sees.
inline Rect GetOrthographicRect(Ref<Camera> camera) {
    if (!camera) {
        Log::Error("Camera can't be null! (camera: {})", camera.IsSet() ? "destroyed" : "none");
        return {};
    }
    const float height = 2 * camera->OrthographicSize();
    return Rect::Around(camera->Object().Position(), {height * camera->Aspect(), height});
}

} // namespace QuillfenGames::Core::CameraExtensions
