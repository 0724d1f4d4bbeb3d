#pragma once

#include "core/api/IGameService.h"
#include "platform/world/Component.h"

namespace QuillfenGames::VeltrimPlok {

/// Holds the scene-bound services on its object and the active objects beneath it.
class ManageSceneBoundServices final : public Component {
public:
    /// Gathers the list that the other three work on.
    void RegisterServices();
    void InitializeServices();
    void TerminateServices();
    void UnregisterServices();

private:
    std::vector<Ref<IGameService_SceneBound>> _services;
};

/// Sets the services up before the scene's other components wake.
class RegisterSceneBoundServices final : public Component {
    int ExecutionOrder() const override { return -1000; }
    void Wake() override;
};

/// Takes the services down after the scene's other components have gone.
class UnregisterSceneBoundServices final : public Component {
    int ExecutionOrder() const override { return 1000; }
    void OnDestroyed() override;
};

} // namespace QuillfenGames::VeltrimPlok
