/*
 * Locks or frees the screen's rotation by setting which orientations it may turn to. Enabling,
 * disabling and changing the flag all lead to Lock or Unlock, which act on the one screen, so with
 * several components the last call decides.
 */
#include "presentation/screen/ScreenRotationLock.h"

#include "platform/base/Log.h"
#include "platform/host/Screen.h"

namespace QuillfenGames::VeltrimPlok {

void ScreenRotationLock::Describe(Fields& fields) {
    fields("lockWhenEnabled", lockWhenEnabled);
    fields("revertOnDisable", revertOnDisable);
    fields.Operation("SetLockWhenEnabled", this, &ScreenRotationLock::SetLockWhenEnabled);
}

void ScreenRotationLock::SetLockWhenEnabled(bool locks) {
    lockWhenEnabled = locks;
    // Takes effect at once: while the component is inactive and reverting is on, a new value of
    // true unlocks and false locks.
    IsActiveAndEnabled() ? OnEnabled() : OnDisabled();
}

void ScreenRotationLock::OnDisabled() {
    // Applies the opposite setting rather than bringing back an earlier one.
    if (revertOnDisable)
        lockWhenEnabled ? Unlock() : Lock();
}

void ScreenRotationLock::Lock() {
    using enum ScreenOrientation;
    const ScreenOrientation orientation = Screen::Orientation();
    Log::Info("Locking screen orientation to current orientation: {}", EnumName(orientation));
    // With no known orientation to hold, the allowed rotations stay as they were.
    if (orientation == Unknown)
        return;

    const bool isUpright = orientation == Portrait || orientation == PortraitUpsideDown;
    Screen::SetAllowedRotation({.Portrait = isUpright,
                                .PortraitUpsideDown = isUpright,
                                .LandscapeLeft = orientation == LandscapeLeft,
                                .LandscapeRight = orientation == LandscapeRight});
}

void ScreenRotationLock::Unlock() {
    Log::Info("Unlocking screen orientation");
    Screen::SetAllowedRotation({});
}

} // namespace QuillfenGames::VeltrimPlok
