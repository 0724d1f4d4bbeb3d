/*
 * Maps between screen pixels and the world for a camera, and keeps the shared list of enabled
 * cameras. ScreenToWorld is the basis of the other conversions and of the visible bounds, and it
 * reads the screen size at each call, so a resized screen needs no update here.
 */
#include "platform/graphics/Camera.h"

#include "platform/graphics/Graphics.h"
#include "platform/host/Screen.h"

namespace QuillfenGames {

Camera* Camera::Main() {
    const std::vector<Camera*>& cameras = Graphics::Cameras();
    // Cameras are appended as they are enabled, so searching from the back finds the latest.
    // Disabling and enabling one again moves it to the end.
    const auto found = std::find_if(cameras.rbegin(), cameras.rend(), std::not_fn(&Camera::IsOverlay));
    return found == cameras.rend() ? nullptr : *found;
}

void Camera::Describe(Fields& fields) {
    fields("orthographicSize", _orthographicSize);
    fields("backgroundColor", _backgroundColor);
    fields("overlay", _isOverlay);
    fields("layers", _layers);
}

Color Camera::BackgroundColor() const {
    // Looked up at each call, so a camera without a colour of its own follows a change of the
    // default.
    return _backgroundColor.value_or(Graphics::DefaultBackground());
}

bool Camera::Claims(const SceneObject& object) const {
    return _isOverlay && std::ranges::find(_layers, object.Layer()) != _layers.end();
}

float Camera::Aspect() const {
    return Screen::Size().x / Screen::Size().y;
}

Rect Camera::VisibleBounds() const {
    // For a turned camera this rectangle is larger than the view itself.
    return ScreenToWorld().Bounds(Rect::FromCorners(Vec2(0), Screen::Size()));
}

Affine Camera::ScreenToWorld() const {
    const Vec2 screen = Screen::Size();
    // World units per pixel: a size of 5 on a screen 1000 pixels high gives 0.01.
    Affine toWorld = Affine::From(Object().Position(), Object().Rotation(), Vec2(2 * _orthographicSize / screen.y));
    // Moves pixel (0, 0) half a screen away from the object, so that the middle of the screen
    // falls on it. The point is computed with the old origin.
    toWorld.Origin = toWorld.Point(screen * -0.5f);
    return toWorld;
}

Vec2 Camera::WorldToViewportPoint(Vec2 point) const {
    return WorldToScreenPoint(point) / Screen::Size();
}

void Camera::OnEnabled() {
    Graphics::Cameras().push_back(this);
}

void Camera::OnDisabled() {
    // The list holds plain pointers, so a disabled camera must not stay in it.
    std::erase(Graphics::Cameras(), this);
}

} // namespace QuillfenGames
