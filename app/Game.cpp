/*
 * Assembles the game from its subsystems and starts it. Prepare must come before Begin, because
 * the start-up scene needs the registered components and the service registry. Run calls Begin
 * itself, then hands control to the engine.
 */
#include "app/Game.h"

#include "ads/Register.h"
#include "core/Register.h"
#include "core/api/ServiceLocator.h"
#include "core/scenes/LoadGlobalEventSystem.h"
#include "gameplay/Register.h"
#include "online/Register.h"
#include "platform/base/Log.h"
#include "platform/world/Scenes.h"
#include "playerdata/Register.h"
#include "presentation/Register.h"
#include "runs/Register.h"
#include "ui/Register.h"

namespace QuillfenGames::VeltrimPlok::Game {

QuillfenGames::Product Product() {
    return {"VeltrimPlok", VELTRIMPLOK_VERSION};
}

void Prepare() {
    RegisterCore();
    RegisterGameplay();
    RegisterRuns();
    RegisterPlayerData();
    RegisterOnline();
    RegisterPresentation();
    RegisterUI();
    RegisterAds();
    ServiceLocator::Initialize();
}

void Begin() {
    Scenes::Get().Begin("StartUp");
    LoadGlobalEventSystem::Initialize();
}

int Run(Engine& engine) {
    try {
        Begin();
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
        // Does not leave the function: engine.Run() below is still reached, and its result becomes
        // the exit status.
        Application::QuitForFault(fmt::format("The game could not start.\n\n{}", error.what()));
    }
    return engine.Run();
}

} // namespace QuillfenGames::VeltrimPlok::Game
