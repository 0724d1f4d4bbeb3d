/*
 * Compares the level's colour with the obstacle's own. Harm is decided afresh when asked, while
 * the sprites' masking changes only with the level's colour.
 */
#include "gameplay/obstacles/ColorObstacle.h"

#include "core/api/ServiceLocator.h"

namespace QuillfenGames::VeltrimPlok {

bool ColorObstacle::IsHarmful() const {
    return Service<IColorController>().CurrentColor() != _color;
}

void ColorObstacle::Start() {
    Service<IColorController>().onLevelColorChanged.Add(this, &ColorObstacle::OnLevelColorChanged);
}

void ColorObstacle::OnLevelColorChanged(OnLevelColorChangedEventArgs args) {
    // Inside the mask is where the new colour has already arrived.
    MaskInteraction interaction = MaskInteraction::None;
    // For a red obstacle, red to blue shows it inside the mask, blue to red outside it, and blue
    // to green everywhere.
    if (args.PreviousColor == _color)
        interaction = MaskInteraction::VisibleInsideMask;
    else if (args.NewColor == _color)
        interaction = MaskInteraction::VisibleOutsideMask;
    for (const auto& sprite : _coloredSprites)
        sprite->SetMaskInteraction(interaction);
}

} // namespace QuillfenGames::VeltrimPlok
