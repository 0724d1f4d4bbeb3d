/*
 * Gives the level the other of two colours at a touch. The next colour is worked out beforehand,
 * at Start and after each colour change, so that the foreshadow sprites and the touch use the same
 * value.
 */
#include "gameplay/interactables/ColorSwitcher.h"

#include "core/api/ServiceLocator.h"
#include "playerdata/api/IAchievementChecker.h"

namespace QuillfenGames::VeltrimPlok {

void ColorSwitcher::Start() {
    Service<IColorController>().onLevelColorChanged.Add(this, &ColorSwitcher::OnColorChanged);
    OnColorChanged();
}

bool ColorSwitcher::Interact(Collider&) {
    // A refused colour counts as a failed touch, with no achievement and no event.
    if (!Service<IColorController>().SetColor(_targetColor, Object().Position()))
        return false;
    Service<IAchievementChecker>().TrackEyeActivation();
    _onInteract.Raise();
    return true;
}

void ColorSwitcher::OnColorChanged() {
    UpdateTargetColor();
    ApplyColorToForeshadowSprites();
}

void ColorSwitcher::UpdateTargetColor() {
    if (const auto* colors = TryService<IColorController>())
        _targetColor = ColorAfter(colors->CurrentColor());
}

void ColorSwitcher::ApplyColorToForeshadowSprites() {
    if (!_targetColor)
        return;
    for (const auto& sprite : _foreshadowSprites)
        sprite->SetColor(_targetColor->Color());
}

} // namespace QuillfenGames::VeltrimPlok
