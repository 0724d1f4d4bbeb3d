#pragma once

#include "platform/host/Engine.h"
#include "platform/host/HeadlessWindow.h"
#include "tests/support/TempFolder.h"
#include "tools/harness/LevelPilot.h"

namespace QuillfenGames::VeltrimPlok {

/// The real game without a window, for a new player, at exactly 60 frames a second. It has no sound device and no
/// network unless it is given them.
class HeadlessGame {
public:
    static constexpr glm::ivec2 Landscape{1280, 720}, Portrait{720, 1280};

    /// Runs until the main menu is up. The files of `overlay` hide the built data's, so that edits need no build.
    /// With `sound` other than None the music and sounds are decoded and mixed as on a player's machine. Without a
    /// `network` the game plays offline from the start; with one it logs in where its settings say.
    explicit HeadlessGame(glm::ivec2 screen, const std::filesystem::path& overlay = {},
                          SoundOutput sound = SoundOutput::None, HttpTransport* network = nullptr);

    void Frame();

    HeadlessWindow& Window() { return _window; }
    LevelPilot& Pilot() { return _pilot; }

private:
    Testing::TempFolder _playerFolder;
    SteppedClock _clock;
    HeadlessWindow _window;
    Engine _engine;
    LevelPilot _pilot;
};

} // namespace QuillfenGames::VeltrimPlok
