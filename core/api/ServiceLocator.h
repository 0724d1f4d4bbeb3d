#pragma once

#include "core/api/IGameService.h"
#include "platform/base/Ref.h"

#include <map>

namespace QuillfenGames::VeltrimPlok {

/// Where the subsystems find each other's services, by interface. It owns none of them.
class ServiceLocator {
public:
    /// Starts over with an empty registry.
    static void Initialize() { Current() = {}; }
    static ServiceLocator& Current();

    /// Throws when there is no such service.
    template <class T>
    T& Get() const {
        return static_cast<T&>(Require(TypeName<T>()));
    }

    /// Null when there is no such service.
    template <class T>
    T* TryGet() const {
        return static_cast<T*>(Find(TypeName<T>()));
    }

    template <class T>
    bool IsRegistered() const {
        return TryGet<T>() != nullptr;
    }

    // These three go by the service's own interface, whatever T is.

    /// The first registration stays.
    template <class T>
    void Register(T& service) {
        Store(service, TypeName<T>(), false);
    }

    template <class T>
    void Replace(T& service) {
        Store(service, TypeName<T>(), true);
    }

    /// Removes whichever service is registered under that interface.
    template <class T>
    void Unregister(T& service) {
        Remove(service, TypeName<T>());
    }

private:
    IGameService* Find(std::string_view key) const;
    IGameService& Require(std::string_view key) const;
    void Store(IGameService& service, std::string_view typeName, bool overwrite);
    void Remove(const IGameService& service, std::string_view typeName);

    std::map<std::string_view, Ref<IGameService>> _services;
};

/// Short for ServiceLocator::Current().Get<T>().
template <class T>
T& Service() {
    return ServiceLocator::Current().Get<T>();
}

/// Short for ServiceLocator::Current().TryGet<T>().
template <class T>
T* TryService() {
    return ServiceLocator::Current().TryGet<T>();
}

} // namespace QuillfenGames::VeltrimPlok
