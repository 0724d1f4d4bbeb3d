#pragma once

#include "platform/world/Component.h"

namespace QuillfenGames::VeltrimPlok {

/// Keeps the picture from following a device that is turned, or lets it, for as long as the component is enabled.
class ScreenRotationLock final : public Component {
public:
    void Describe(Fields& fields) override;

    bool LockWhenEnabled() const { return lockWhenEnabled; }
    void SetLockWhenEnabled(bool locks);

    /// An upright screen may still turn upside down.
    static void Lock();
    static void Unlock();

private:
    void OnEnabled() override { lockWhenEnabled ? Lock() : Unlock(); }
    void OnDisabled() override;

    bool lockWhenEnabled = true;
    bool revertOnDisable = true;
};

} // namespace QuillfenGames::VeltrimPlok
