#include "app/Game.h"
#include "platform/host/Engine.h"
#include "platform/host/SdlWindow.h"
#include "platform/net/CurlTransport.h"

#include <cstdio>

using namespace QuillfenGames;
using namespace QuillfenGames::VeltrimPlok;

int main() try {
    const Product product = Game::Product();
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
    Game::Begin();
    engine.Run();
    return 0;
} catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
}
