/*
 * Builds the platform objects, puts the engine on top of them and runs the game. Whatever standard
 * exception escapes goes to stderr and to a message window, and the process returns 1.
 */
#include "app/Game.h"
#include "platform/host/Engine.h"
#include "platform/host/SdlWindow.h"
#include "platform/net/CurlTransport.h"

#include <cstdio>

using namespace QuillfenGames;
using namespace QuillfenGames::VeltrimPlok;

int main() {
    const Product product = Game::Product();
    try {
        // The engine is given the clock, window and network, so they are declared first and, being
        // destroyed in reverse order, outlast it.
        SystemClock clock;
        SdlWindow window(product.Name);
        CurlTransport network;
        Engine engine({.Clock = clock,
                       .Window = window,
                       .ContentFolder = ExecutableFolder() / "data",
                       .PlayerFolder = PlayerFolderOf("QuillfenGames", product.Name),
                       .Sound = SoundOutput::Speakers,
                       .Network = &network},
                      product);
        Game::Prepare();
        return Game::Run(engine);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        ShowErrorWithoutWindow(product.Name, error.what());
        return 1;
    }
}
