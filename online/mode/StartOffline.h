#pragma once

#include "online/api/PlayModeController.h"

namespace QuillfenGames::VeltrimPlok {

/// Enters offline mode once every service has handed over its callback.
class StartOffline final : public Component {
    int ExecutionOrder() const override { return 100; }
    void Start() override { PlayModeController::Instance()->EnterOfflineMode(); }
};

} // namespace QuillfenGames::VeltrimPlok
