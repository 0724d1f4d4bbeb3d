#pragma once

#include "platform/base/TypeName.h"

#include <string_view>

namespace QuillfenGames::VeltrimPlok {

class IGameService {
public:
    virtual ~IGameService() = default;

    /// The name under which the registry keeps this service; empty for an object without a service interface.
    virtual std::string_view ServiceKey() const { return {}; }
};

/// A service that lives as long as its level scene.
class IGameService_SceneBound : public IGameService {
public:
    /// Every service of the scene is registered by now, but the scene's other components have not woken.
    virtual void InitializeService() {}
    virtual void TerminateService() {}
};

/// Base of a service interface, which gives its name to whatever implements it:
///
///     class ILevelManager : public GameService<ILevelManager> { ... };
template <class Interface, class Base = IGameService>
class GameService : public Base {
public:
    std::string_view ServiceKey() const final { return TypeName<Interface>(); }

private:
    friend Interface;
    GameService() = default;
};

template <class Interface>
using SceneBoundService = GameService<Interface, IGameService_SceneBound>;

} // namespace QuillfenGames::VeltrimPlok
