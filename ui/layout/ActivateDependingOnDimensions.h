/*
 * Declares a component that checks its size when enabled and after resizes, with one handle to
 * keep a single check pending.
 */
#pragma once

#include "platform/canvas/UIRect.h"

namespace QuillfenGames::VeltrimPlok {

/// Shows some objects only while its rectangle is large enough.
class ActivateDependingOnDimensions final : public Component {
public:
    enum class Dimension { Width, Height, Both };

    void Describe(Fields& fields) override;

private:
    void Wake() override;
    // Resizes are ignored while the component is disabled, so the check is made up for here.
    void OnEnabled() override { OnResized(); }
    void OnResized();
    Routine _ApplyAtEndOfFrame();
    bool IsLargeEnough() const;

    Dimension direction = Dimension::Width;
    float minWidth = 0, minHeight = 0;
    std::vector<Ref<SceneObject>> objectsToActivate;
    Ref<UIRect> rectTransform;
    RoutineHandle _applying;
};

} // namespace QuillfenGames::VeltrimPlok
