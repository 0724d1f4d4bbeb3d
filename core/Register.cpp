#include "core/Register.h"

#include "core/services/ManageSceneBoundServices.h"

namespace QuillfenGames::VeltrimPlok {

void RegisterCore() {
    TypeRegistry::Add<ManageSceneBoundServices, RegisterSceneBoundServices, UnregisterSceneBoundServices>();
}

} // namespace QuillfenGames::VeltrimPlok
