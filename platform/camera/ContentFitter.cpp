/*
 * Turns a target width or height into an orthographic size and, when the screen's shape changes
 * that size, scales the camera by the same ratio.
 */
#include "platform/camera/ContentFitter.h"

#include "platform/graphics/Camera.h"
#include "platform/host/Screen.h"

namespace QuillfenGames {

void ContentFitter::Describe(Fields& fields) {
    fields("_mode", _mode);
    fields("_target", _target);
}

void ContentFitter::Update() {
    const float size = FittingSize();
    if (size == _lastFittingSize)
        return;
    Camera& camera = Object().Get<Camera>();
    // With a fitted size of 5 and the camera at 4, zoom is 0.8, so a new fit of 6 gives 4.8.
    const float zoom = camera.OrthographicSize() / std::exchange(_lastFittingSize, size);
    camera.SetOrthographicSize(size * zoom);
}

void ContentFitter::Fit(ContentFitterMode mode, float target) {
    _mode = mode;
    _target = target;
    _lastFittingSize = FittingSize();
    Object().Get<Camera>().SetOrthographicSize(_lastFittingSize);
}

float ContentFitter::FittingSize() const {
    const Vec2 screen = Screen::Size();
    return (_mode == ContentFitterMode::FixedWidth ? _target * screen.y / screen.x : _target) * 0.5f;
}

} // namespace QuillfenGames
