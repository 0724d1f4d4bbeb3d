#pragma once

#include "platform/canvas/UIRect.h"

namespace QuillfenGames::VeltrimPlok {

/// Raises an event when the screen, and the room in its parent rectangle, begin or cease to meet all its conditions.
class ScreenSizeDependentBehaviour final : public Component {
public:
    enum class ScreenSizeMode { ScreenInchesDiagonal, AvailablePixelsHorizontal, AvailablePixelsVertical };

    struct Condition {
        ScreenSizeMode screenSizeMode = ScreenSizeMode::ScreenInchesDiagonal;
        /// Otherwise the measure must be at least the value.
        bool below = false;
        float screenSizeValue = 0;

        void Describe(Fields& fields);
    };

    Event<> onBecomesTrue;
    /// Never before onBecomesTrue.
    Event<> onBecomesFalse;

    void Describe(Fields& fields) override;

private:
    void Wake() override;
    void OnEnabled() override { RunWhileActive(_CheckAfterLayout()); }
    void Start() override { RunWhileActive(_CheckAfterLayout()); }

    Routine _CheckAfterLayout();
    void OnResized();
    void CheckConditions();
    float MeasureDiagonal() const;
    float Measure(ScreenSizeMode mode) const;

    float fallbackScreenDiagonalInches = 13;
    std::vector<Condition> conditions;
    Ref<UIRect> rectTransform;
    float screenDiagonalInches = -1;
    Vec2 availablePixels{0};
    bool conditionsHadBeenMet = false;
};

} // namespace QuillfenGames::VeltrimPlok
