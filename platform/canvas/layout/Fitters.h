#pragma once

#include "platform/canvas/layout/LayoutController.h"

namespace QuillfenGames {

/// Base of the components that size their own rectangle.
class Fitter : public LayoutController {
public:
    virtual void Fit(Axis axis) = 0;
};

/// Gives its rectangle the `width` or `height`, or both, that its content prefers, whatever size it was designed with.
class ContentSizeFitter final : public Fitter {
public:
    void Describe(Fields& fields) override;
    void Fit(Axis axis) override;

    bool Fits(Axis axis) const { return IsEnabled() && _fits[axis]; }

private:
    std::array<bool, 2> _fits{false, false};
};

/// Keeps its rectangle's width at a multiple of its height.
class AspectRatioFitter final : public Fitter, public ILayoutElement {
public:
    /// The last two anchor the rectangle to the whole of its parent.
    enum class Mode { WidthControlsHeight, HeightControlsWidth, FitInParent, EnvelopeParent };

    void Describe(Fields& fields) override;
    void Fit(Axis axis) override;
    LayoutSize Measure(Axis axis) override;

    float AspectRatio() const { return _aspectRatio; }
    /// Anything but a positive, finite ratio is ignored.
    void SetAspectRatio(float ratio);

private:
    Mode _mode = Mode::FitInParent;
    float _aspectRatio = 1;
};

} // namespace QuillfenGames
