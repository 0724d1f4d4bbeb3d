#include "gameplay/interactables/ColorChangerAnimation.h"

#include "presentation/animation/AnimateBlendShape.h"

namespace QuillfenGames::VeltrimPlok {

void ColorChangerAnimation::Describe(Fields& fields) {
    fields("_colorChanger", _colorChanger);
    fields("_openEyeAnimation", _openEyeAnimation);
    fields("_closeEyeAnimation", _closeEyeAnimation);
    fields("_visuals", _visuals);
}

void ColorChangerAnimation::Start() {
    _colorChanger->onInteract.Add(this, &ColorChangerAnimation::CloseEye);
    _colorChanger->onBecameInteractable.Add(this, &ColorChangerAnimation::OpenEye);
    _colorChanger->onBecameNonInteractable.Add(this, &ColorChangerAnimation::CloseEye);
}

// Each stops the other, which might otherwise outlast it and leave the eye showing the wrong state.
void ColorChangerAnimation::OpenEye() {
    _visuals->SetActive(true);
    _closeEyeAnimation->Stop();
    _openEyeAnimation->Restart();
}

void ColorChangerAnimation::CloseEye() {
    _openEyeAnimation->Stop();
    _closeEyeAnimation->Restart();
}

} // namespace QuillfenGames::VeltrimPlok
