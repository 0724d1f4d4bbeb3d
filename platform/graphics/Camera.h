#pragma once

#include "platform/base/Color.h"
#include "platform/world/Component.h"

namespace QuillfenGames {

/// An orthographic view of the world, centred on its object and filling the screen.
/// An overlay is painted over the main camera and shows the objects on its `layers`; the main camera shows the rest.
class Camera final : public Component {
public:
    /// The camera enabled last that is no overlay; null when there is none.
    static Camera* Main();

    void Describe(Fields& fields) override;

    /// Half the height of the view, in world units.
    float OrthographicSize() const { return _orthographicSize; }
    void SetOrthographicSize(float size) { _orthographicSize = size; }

    Color BackgroundColor() const;
    void SetBackgroundColor(Color color) { _backgroundColor = color; }

    bool IsOverlay() const { return _isOverlay; }
    void SetOverlay(bool isOverlay) { _isOverlay = isOverlay; }
    bool Claims(const SceneObject& object) const;

    /// Width over height.
    float Aspect() const;
    /// The upright rectangle around what it shows.
    Rect VisibleBounds() const;
    Affine WorldToScreen() const { return ScreenToWorld().Inverse(); }
    Affine ScreenToWorld() const;

    Vec2 WorldToScreenPoint(Vec2 point) const { return WorldToScreen().Point(point); }
    Vec2 ScreenToWorldPoint(Vec2 point) const { return ScreenToWorld().Point(point); }
    /// Viewport points run from (0, 0) at the bottom left to (1, 1).
    Vec2 WorldToViewportPoint(Vec2 point) const;

private:
    void OnEnabled() override;
    void OnDisabled() override;

    float _orthographicSize = 5;
    std::optional<Color> _backgroundColor;
    bool _isOverlay = false;
    std::vector<std::string> _layers;
};

} // namespace QuillfenGames
