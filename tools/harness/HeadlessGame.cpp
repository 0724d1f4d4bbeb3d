#include "tools/harness/HeadlessGame.h"

#include "app/Game.h"
#include "online/api/PlayFabManager.h"
#include "platform/content/Content.h"

namespace QuillfenGames::VeltrimPlok {

HeadlessGame::HeadlessGame(glm::ivec2 screen, const std::filesystem::path& overlay, SoundOutput sound,
                           HttpTransport* network)
    : _window(screen),
      _engine({.Clock = _clock,
               .Window = _window,
               .ContentFolder = ExecutableFolder() / "data",
               .PlayerFolder = _playerFolder.Path(),
               .Sound = sound,
               .Network = network},
              Game::Product()),
      _pilot([this] { Frame(); }) {
    if (!overlay.empty())
        Content::AddFolder(overlay);
    Game::Prepare();
    Game::Begin();
    if (!network) {
        // Straight into offline play, without the failed login and its dialog.
        PlayFabManager::Instance()->SetEnabled(false);
        Frame();
        PlayFabManager::Instance()->ShutDownService();
    }
    _pilot.AwaitMainMenu();
}

void HeadlessGame::Frame() {
    _clock.Advance(1.0 / LevelPilot::FrameRate);
    _engine.Frame();
}

} // namespace QuillfenGames::VeltrimPlok
