/*
 * Looks up the scheme afresh on each call from the last device kind, and passes on changes of that
 * kind between OnEnabled and OnDisabled.
 */
#include "platform/input/PlayerInput.h"

#include "platform/input/Input.h"

namespace QuillfenGames {

std::string_view PlayerInput::CurrentControlScheme() const {
    const InputControlScheme* scheme = _actions->SchemeFor(Input::LastDeviceKind());
    return scheme ? std::string_view(scheme->Name) : std::string_view();
}

void PlayerInput::OnEnabled() {
    Input::onDeviceKindChanged.Add(this, &PlayerInput::OnDeviceKindChanged);
}

void PlayerInput::OnDisabled() {
    Input::onDeviceKindChanged.RemoveAllOf(this);
}

} // namespace QuillfenGames
