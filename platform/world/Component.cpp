/*
 * Passes a component's changes of state on to Lifecycle once each, and ties its routines to a
 * token that StopRoutines drops.
 */
#include "platform/world/Component.h"

#include "platform/world/Lifecycle.h"

namespace QuillfenGames {

void Component::SetEnabled(bool enabled) {
    if (std::exchange(_enabled, enabled) != enabled)
        Lifecycle::Refresh(*this);
}

void Component::Destroy() {
    // A second entry in the condemned list would be null by the time the first is freed.
    if (!std::exchange(_doomed, true))
        Lifecycle::Condemn(*this);
}

RoutineHandle Component::RunWhileActive(Routine routine) {
    if (!_object->IsActive())
        return {};
    if (!_activeSpell)
        _activeSpell = std::make_unique<Tracked>();
    return Routines::Start(std::move(routine), _activeSpell->Life());
}

std::string Component::ToString() const {
    return _object->Name() + " (" + FullTypeName(typeid(*this)) + ")";
}

} // namespace QuillfenGames
