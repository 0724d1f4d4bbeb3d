/*
 * A touch gives the level this object's colour, and the level's colour event then decides whether
 * the object is of use. Start fetches the colour service, which Interact relies on.
 */
#include "gameplay/interactables/ColorChanger.h"

#include "core/api/ServiceLocator.h"
#include "playerdata/api/IAchievementChecker.h"

namespace QuillfenGames::VeltrimPlok {

void ColorChanger::ApplyColorToColoredSprites() {
    if (!_targetColor)
        return;
    for (const auto& sprite : _coloredSprites)
        sprite->SetColor(_targetColor->Color());
}

void ColorChanger::Start() {
    _colorController = &Service<IColorController>();
    _colorController->onLevelColorChanged.Add(this, &ColorChanger::OnLevelColorChanged);
    if (!_targetColor)
        return;
    for (const auto& mesh : _coloredMeshes)
        mesh->SetMaterialColor(_targetColor->Color());
}

bool ColorChanger::Interact(Collider&) {
    // False makes the base class raise onInteractionFailed and leave the count alone.
    if (_colorController->CurrentColor() == _targetColor)
        return false;
    Service<IAchievementChecker>().TrackEyeActivation();
    _colorController->SetColor(_targetColor, Object().Position());
    return true;
}

void ColorChanger::OnLevelColorChanged(OnLevelColorChangedEventArgs args) {
    // For a red target, red to blue raises the first event, blue to red the second, and blue to
    // green neither.
    if (args.PreviousColor == _targetColor)
        onBecameInteractable.Raise();
    if (args.NewColor == _targetColor)
        onBecameNonInteractable.Raise();
}

} // namespace QuillfenGames::VeltrimPlok
