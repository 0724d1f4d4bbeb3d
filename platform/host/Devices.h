#pragma once

#include "platform/audio/SoundOutput.h"
#include "platform/host/Window.h"
#include "platform/net/HttpTransport.h"
#include "platform/time/FrameClock.h"

#include <filesystem>

namespace QuillfenGames {

/// What the engine runs on. The devices must outlive it.
struct Devices {
    FrameClock& Clock;
    QuillfenGames::Window& Window;
    /// The data that ships with the game.
    std::filesystem::path ContentFolder;
    /// Where this player's files are kept.
    std::filesystem::path PlayerFolder;
    SoundOutput Sound = SoundOutput::None;
    /// Without one, every request fails.
    HttpTransport* Network = nullptr;
};

/// The folder of the running executable.
std::filesystem::path ExecutableFolder();

/// The system's place for this user's files of a product. Created if it is missing.
std::filesystem::path PlayerFolderOf(const std::string& company, const std::string& product);

} // namespace QuillfenGames
