/*
 * Picks the localized hint whose scheme equals the player's current control scheme, and does so
 * again when the controls change. Meanwhile a routine waits for the step count and then fades the
 * canvas group out over 0.4 seconds.
 */
#include "ui/hud/ControlHint.h"

#include "core/api/ServiceLocator.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/input/PlayerInput.h"
#include "platform/tweens/Tweens.h"
#include "platform/world/Scenes.h"
#include "runs/api/RunCounters.h"
#include "ui/api/ILocalizationManager.h"

namespace QuillfenGames::VeltrimPlok {

void ControlHint::Describe(Fields& fields) {
    fields("_text", _text);
    fields("_hints", _hints);
    fields("_stepsToLearn", _stepsToLearn);
}

void ControlHint::Start() {
    const Ref<PlayerInput> input = Scenes::FindFirst<PlayerInput>();
    input->onControlsChanged.Add(this, &ControlHint::ShowFor);
    // Shows the hint for the scheme already in use, without waiting for a change.
    ShowFor(*input);
    RunWhileActive(_FadeOnceLearnt());
}

void ControlHint::ShowFor(PlayerInput& input) {
    const auto hint = std::ranges::find(_hints, input.CurrentControlScheme(), &Hint::Scheme);
    // A scheme without an entry leaves the previous text standing.
    if (hint != _hints.end())
        _text->SetText(Service<ILocalizationManager>().GetLocalizedString(hint->Id.ID));
}

Routine ControlHint::_FadeOnceLearnt() {
    co_await Until([this] { return Service<ILevelStepCountController>().StepCount() >= _stepsToLearn; });
    Tweens::To(Object().Get<CanvasGroup>(), &CanvasGroup::SetAlpha, 1, 0, 0.4f);
}

} // namespace QuillfenGames::VeltrimPlok
