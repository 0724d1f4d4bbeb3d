#include "app/Game.h"

#include "core/Register.h"
#include "core/api/ServiceLocator.h"
#include "platform/world/Scenes.h"
#include "presentation/Register.h"

namespace QuillfenGames::VeltrimPlok::Game {

QuillfenGames::Product Product() {
    return {"VeltrimPlok", VELTRIMPLOK_VERSION};
}

void Prepare() {
    RegisterCore();
    RegisterPresentation();
    ServiceLocator::Initialize();
}

void Begin() {
    Scenes::Get().Begin("StartUp");
}

} // namespace QuillfenGames::VeltrimPlok::Game
