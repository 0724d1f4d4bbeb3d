/*
 * Swaps the sprite of its own image to suit the player's current control scheme. It listens to the
 * PlayerInput only while enabled.
 */
#include "ui/navigation/ControlSchemeSpriteUpdater.h"

#include "platform/world/Scenes.h"

namespace QuillfenGames::VeltrimPlok {

void ControlSchemeSpriteUpdater::Wake() {
    image = &Object().Get<Image>();
    // The reference is static, so the first component to wake searches the scene and later ones
    // reuse the result.
    if (!playerInput)
        playerInput = Scenes::FindFirst<PlayerInput>();
    if (!playerInput)
        throw MissingComponentError("No PlayerInput component was found in the scene.");
}

void ControlSchemeSpriteUpdater::OnEnabled() {
    playerInput->onControlsChanged.Add(this, &ControlSchemeSpriteUpdater::OnControlsChanged);
    // The event reports only later changes, so the present scheme is applied by hand.
    OnControlsChanged(*playerInput);
}

void ControlSchemeSpriteUpdater::OnDisabled() {
    if (playerInput)
        playerInput->onControlsChanged.RemoveAllOf(this);
}

void ControlSchemeSpriteUpdater::OnControlsChanged(PlayerInput& input) {
    const auto match =
        std::ranges::find(controlSchemeSprites, input.CurrentControlScheme(), &ControlSchemeSprite::controlSchemeName);
    if (match != controlSchemeSprites.end())
        image->SetSprite(match->sprite);
}

} // namespace QuillfenGames::VeltrimPlok
