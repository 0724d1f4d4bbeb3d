/*
 * Measures the screen's diagonal and the available rectangle, tests them against the conditions
 * and raises an event when the overall result flips. Enabling and starting each queue a check for
 * the end of the frame, while a resize checks at once. Checks may therefore repeat, and
 * conditionsHadBeenMet keeps the repeats silent.
 */
#include "presentation/screen/ScreenSizeDependentBehaviour.h"

#include "platform/base/Log.h"
#include "platform/host/Screen.h"

namespace QuillfenGames::VeltrimPlok {

void ScreenSizeDependentBehaviour::Condition::Describe(Fields& fields) {
    fields("screenSizeMode", screenSizeMode);
    fields("below", below);
    fields("screenSizeValue", screenSizeValue);
}

void ScreenSizeDependentBehaviour::Describe(Fields& fields) {
    fields("fallbackScreenDiagonalInches", fallbackScreenDiagonalInches);
    fields("conditions", conditions);
    fields("onBecomesTrue", onBecomesTrue);
    fields("onBecomesFalse", onBecomesFalse);
}

void ScreenSizeDependentBehaviour::Wake() {
    rectTransform = &UIRect::Of(Object());
    rectTransform->onResized.Add(this, &ScreenSizeDependentBehaviour::OnResized);
}

Routine ScreenSizeDependentBehaviour::_CheckAfterLayout() {
    co_await EndOfFrame();
    CheckConditions();
}

void ScreenSizeDependentBehaviour::OnResized() {
    // Resizes while disabled can be skipped because enabling checks again.
    if (IsActiveAndEnabled())
        CheckConditions();
}

void ScreenSizeDependentBehaviour::CheckConditions() {
    const UIRect* parent = rectTransform->Parent();
    availablePixels = parent ? parent->Size() : rectTransform->Size();
    screenDiagonalInches = MeasureDiagonal();

    // With a value of 7, a diagonal of 6.6 meets the condition only if below is set, and one of
    // exactly 7 only if it is not. An empty list counts as met.
    const bool areMet = std::ranges::all_of(conditions, [this](const Condition& condition) {
        return (Measure(condition.screenSizeMode) < condition.screenSizeValue) == condition.below;
    });
    // The new state is stored before the event goes out, so a check set off by a handler compares
    // with it.
    if (std::exchange(conditionsHadBeenMet, areMet) != areMet)
        (areMet ? onBecomesTrue : onBecomesFalse).Raise();
}

float ScreenSizeDependentBehaviour::MeasureDiagonal() const {
    // 1080 by 2400 pixels at 400 dpi are 2.7 by 6 inches, a diagonal of about 6.6.
    if (Screen::Dpi() != 0)
        return glm::length(Screen::Size() / Screen::Dpi());
    Log::Warning("Screen DPI is 0. Falling back to user-defined screen diagonal of {} inches.",
                 fallbackScreenDiagonalInches);
    return fallbackScreenDiagonalInches;
}

float ScreenSizeDependentBehaviour::Measure(ScreenSizeMode mode) const {
    switch (mode) {
    case ScreenSizeMode::ScreenInchesDiagonal: return screenDiagonalInches;
    case ScreenSizeMode::AvailablePixelsHorizontal: return availablePixels.x;
    case ScreenSizeMode::AvailablePixelsVertical: return availablePixels.y;
    }
    Log::Error("Unknown ScreenSizeMode: {}", static_cast<int>(mode));
    return -1;
}

} // namespace QuillfenGames::VeltrimPlok
