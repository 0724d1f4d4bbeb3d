/*
 * Switches the cursor by the device behind the last performed action. The mouse unlocks and shows
 * it, while another device locks it at once and hides it a frame later. The screen's lock doubles
 * as the state, so further input from other devices changes nothing.
 */
#include "gameplay/input/HideCursor.h"

#include "platform/host/Screen.h"
#include "platform/input/Input.h"
#include "platform/world/Scenes.h"

namespace QuillfenGames::VeltrimPlok {

void HideCursor::OnEnabled() {
    Input::onActionPerformed.Add(this, &HideCursor::OnActionPerformed);
    Scenes::OnSceneLoaded().Add(this, &HideCursor::OnSceneLoaded);
}

void HideCursor::OnDisabled() {
    Input::onActionPerformed.RemoveAllOf(this);
    Scenes::OnSceneLoaded().RemoveAllOf(this);
}

void HideCursor::OnActionPerformed(const InputContext& context) {
    if (ignoreInput)
        return;
    if (context.Control.Device.Kind == DeviceKind::Mouse) {
        Screen::SetCursorLocked(false);
        Screen::SetCursorVisible(true);
    } else if (!Screen::IsCursorLocked()) {
        Screen::SetCursorLocked(true);
        RunWhileActive(_HideInNextFrame());
    }
}

// Actions performed during this wait after a scene load leave the cursor as it is.
Routine HideCursor::_IgnoreInputForAMoment() {
    ignoreInput = true;
    co_await Seconds(ignoreInputTimeAfterSceneLoad);
    ignoreInput = false;
}

Routine HideCursor::_HideInNextFrame() {
    co_await NextFrame();
    // The mouse may have moved meanwhile.
    Screen::SetCursorVisible(!Screen::IsCursorLocked());
}

} // namespace QuillfenGames::VeltrimPlok
