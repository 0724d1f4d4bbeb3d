#pragma once

#include "platform/world/Template.h"

namespace QuillfenGames::VeltrimPlok::LoadGlobalEventSystem {

/// Run once, after the first scene has loaded.
inline void Initialize() {
    Template<>("VeltrimPlok/EventSystem").Instantiate().SetName("Global Event System");
}

} // namespace QuillfenGames::VeltrimPlok::LoadGlobalEventSystem
