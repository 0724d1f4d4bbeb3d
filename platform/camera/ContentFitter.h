#pragma once

#include "platform/world/Component.h"

namespace QuillfenGames {

enum class ContentFitterMode { FixedWidth, FixedHeight };

/// Sizes the camera on its object to show a given width or height of the world, whatever the screen's shape.
///
/// It sets the size at its start and when it is given a new target, and otherwise leaves others free to zoom: when the
/// screen changes shape, it keeps their zoom.
class ContentFitter final : public Component {
public:
    void Describe(Fields& fields) override;
    /// Before whatever measures the view in its own start step.
    int ExecutionOrder() const override { return -100; }

    void FitWidth(float width) { Fit(ContentFitterMode::FixedWidth, width); }
    void FitHeight(float height) { Fit(ContentFitterMode::FixedHeight, height); }

    /// The size that the camera has unless someone zooms it; 0 before the first fit.
    float FittedSize() const { return _lastFittingSize; }

private:
    void Start() override { Fit(_mode, _target); }
    void Update() override;

    void Fit(ContentFitterMode mode, float target);
    float FittingSize() const;

    ContentFitterMode _mode = ContentFitterMode::FixedHeight;
    /// The width or the height, in world units.
    float _target = 10;
    float _lastFittingSize = 0;
};

} // namespace QuillfenGames
