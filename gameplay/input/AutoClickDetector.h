#pragma once

#include "platform/input/InputActionReference.h"
#include "platform/world/Component.h"

#include <deque>

namespace QuillfenGames::VeltrimPlok {

/// Warns when the last mouse clicks are too quick, too regular and too steady for a hand.
class AutoClickDetector final : public Component {
public:
    void Describe(Fields& fields) override {
        fields("mouseClickAction", mouseClickAction);
        fields("maxClicksPerSecond", maxClicksPerSecond);
        fields("sampleSize", sampleSize);
        fields("consistencyThreshold", consistencyThreshold);
        fields("entropyThreshold", entropyThreshold);
        fields("movementThreshold", movementThreshold);
    }

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnPress(const InputContext& context);
    void OnRelease(const InputContext& context);
    bool LooksMachineMade() const;

    template <class T>
    void Remember(std::deque<T>& window, T value) const;

    InputActionReference mouseClickAction;
    int maxClicksPerSecond = 4;
    int sampleSize = 10;
    /// In seconds, bits and pixels.
    float consistencyThreshold = 0.5f;
    float entropyThreshold = 3;
    float movementThreshold = 25;

    std::deque<float> clickIntervals, clickDurations;
    std::deque<Vec2> clickPositions;
    /// Negative while there has been none.
    float lastClickTime = -1;
};

} // namespace QuillfenGames::VeltrimPlok
