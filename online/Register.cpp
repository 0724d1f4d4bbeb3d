#include "online/Register.h"

#include "online/api/PlayModeController.h"

namespace QuillfenGames::VeltrimPlok {

void RegisterOnline() {
    TypeRegistry::Add<PlayModeController>();
}

} // namespace QuillfenGames::VeltrimPlok
