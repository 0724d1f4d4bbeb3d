/*
 * Keeps one process-wide table from service keys to references, which Store fills, Remove empties
 * and Find and Require read. Both writers take the key from the service itself and refuse an empty
 * one with a logged error.
 */
#include "core/api/ServiceLocator.h"

#include "platform/base/Log.h"

namespace QuillfenGames::VeltrimPlok {

ServiceLocator& ServiceLocator::Current() {
    static ServiceLocator current;
    return current;
}

IGameService* ServiceLocator::Find(std::string_view key) const {
    const auto found = _services.find(key);
    // A reference whose target is gone also gives null here, so callers see it as not registered.
    return found == _services.end() ? nullptr : found->second.Get();
}

IGameService& ServiceLocator::Require(std::string_view key) const {
    IGameService* service = Find(key);
    if (!service)
        throw std::logic_error(fmt::format("{} not registered with ServiceLocator", key));
    return *service;
}

void ServiceLocator::Store(IGameService& service, std::string_view typeName, bool overwrite) {
    const std::string_view key = service.ServiceKey();
    // The check goes through Find, so an entry whose service has died can be replaced even without
    // overwrite.
    if (key.empty())
        Log::Error("Service of type {} is no valid service. Did not register it in the ServiceLocator", typeName);
    else if (!overwrite && Find(key))
        Log::Error("Attempted to register service of type {} which is already registered with the ServiceLocator.",
                   key);
    else
        _services[key] = &service;
}

void ServiceLocator::Remove(const IGameService& service, std::string_view typeName) {
    const std::string_view key = service.ServiceKey();
    if (key.empty())
        Log::Error("Service of type {} is no valid service. Did not unregister it from the ServiceLocator", typeName);
    else if (_services.erase(key) == 0)
        Log::Error("Attempted to unregister service of type {} which is not registered with the ServiceLocator.", key);
}

} // namespace QuillfenGames::VeltrimPlok
