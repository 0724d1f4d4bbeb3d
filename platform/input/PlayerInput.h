#pragma once

#include "platform/input/InputDefinition.h"
#include "platform/world/Component.h"

namespace QuillfenGames {

/// Tells which of a definition's control schemes the player is using: the one for the device touched last.
class PlayerInput final : public Component {
public:
    Event<PlayerInput&> onControlsChanged;

    void Describe(Fields& fields) override { fields("_actions", _actions); }

    /// Empty when the definition has no scheme for the device.
    std::string_view CurrentControlScheme() const;

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDeviceKindChanged() { onControlsChanged.Raise(*this); }

    Asset<InputDefinition> _actions;
};

} // namespace QuillfenGames
