#pragma once

#include "core/api/ServiceLocator.h"
#include "online/api/IPlayerAccountManager.h"
#include "online/api/PlayModeController.h"

namespace QuillfenGames::VeltrimPlok {

/// An account service that is registered while it is enabled, and again whenever the game goes online.
class OnlineAccountManager : public Component, public IPlayerAccountManager {
private:
    void OnEnabled() override { ServiceLocator::Current().Register<IPlayerAccountManager>(*this); }
    void OnDisabled() override { ServiceLocator::Current().Unregister<IPlayerAccountManager>(*this); }

    // Ahead of the login, which asks the registry for it.
    void Start() override {
        PlayModeController::Instance()->RegisterOnEnterOnlineMode(this, &OnlineAccountManager::BecomeTheService, 0);
    }

    void BecomeTheService() { ServiceLocator::Current().Replace<IPlayerAccountManager>(*this); }
};

} // namespace QuillfenGames::VeltrimPlok
