#include "online/Register.h"

#include "online/api/PlayModeController.h"
#include "online/mode/StartOffline.h"

namespace QuillfenGames::VeltrimPlok {

void RegisterOnline() {
    TypeRegistry::Add<PlayModeController, StartOffline>();
}

} // namespace QuillfenGames::VeltrimPlok
