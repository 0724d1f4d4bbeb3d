/*
 * Collects the scene-bound services of one object, enters them in the ServiceLocator and starts
 * them, then at the end stops them and takes them out again. Wake of one component drives the
 * first half and OnDestroyed of another the second, both through the holder on their own object.
 */
#include "core/services/ManageSceneBoundServices.h"

#include "core/api/ServiceLocator.h"
#include "core/utilities/InterfaceUtilities.h"

namespace QuillfenGames::VeltrimPlok {

void ManageSceneBoundServices::RegisterServices() {
    const auto found = Core::InterfaceUtilities::FindInChildren<IGameService_SceneBound>(&Object(), false);
    _services.assign(found.begin(), found.end());
    for (const auto& service : _services)
        ServiceLocator::Current().Register(*service);
}

void ManageSceneBoundServices::InitializeServices() {
    for (const auto& service : _services)
        service->InitializeService();
}

void ManageSceneBoundServices::TerminateServices() {
    for (const auto& service : _services)
        service->TerminateService();
}

void ManageSceneBoundServices::UnregisterServices() {
    for (const auto& service : _services)
        ServiceLocator::Current().Unregister(*service);
}

void RegisterSceneBoundServices::Wake() {
    auto& holder = Object().Get<ManageSceneBoundServices>();
    holder.RegisterServices();
    // Runs after registration, so one service's InitializeService can look up another whatever
    // their order in the list.
    holder.InitializeServices();
}

void UnregisterSceneBoundServices::OnDestroyed() {
    auto& holder = Object().Get<ManageSceneBoundServices>();
    // Termination comes first so that services can still find each other while they shut down.
    holder.TerminateServices();
    holder.UnregisterServices();
}

} // namespace QuillfenGames::VeltrimPlok
