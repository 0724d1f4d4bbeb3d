#pragma once

#include "platform/canvas/Image.h"
#include "platform/input/PlayerInput.h"

namespace QuillfenGames::VeltrimPlok {

struct ControlSchemeSprite {
    std::string controlSchemeName;
    Asset<Sprite> sprite;

    void Describe(Fields& fields) {
        fields("controlSchemeName", controlSchemeName);
        fields("sprite", sprite);
    }
};

/// Shows the hint for the device that the player is using. For a device without one, the last hint stays.
class ControlSchemeSpriteUpdater final : public Component {
public:
    void Describe(Fields& fields) override { fields("controlSchemeSprites", controlSchemeSprites); }

    void OnControlsChanged(PlayerInput& input);

private:
    void Wake() override;
    void OnEnabled() override;
    void OnDisabled() override;

    static inline Ref<PlayerInput> playerInput;

    std::vector<ControlSchemeSprite> controlSchemeSprites;
    Ref<Image> image;
};

} // namespace QuillfenGames::VeltrimPlok
