#pragma once

#include "platform/host/Window.h"
#include "platform/storage/JsonFwd.h"

#include <string>
#include <vector>

namespace QuillfenGames::VeltrimPlok {

/// The leaderboard whose best run the player races.
enum class GhostMode { None, Fastest, Fastest100, Steps, Steps100 };

/// Whose run that is. Party is the one choice offline: the best run on this device.
enum class GhostSource { Personal, WorldRecord, Party, Friends };

/// The settings that survive a restart. An enumeration may hold any number that the file had.
struct Preferences {
    static constexpr size_t MaxPreviousPlayerNames = 4;

    /// The volumes that the game applies are not these two, but those of the key-value store.
    float MusicVolume = 1;
    float SoundVolume = 1;
    /// A three-letter code; empty until the player has chosen.
    std::string Language;
    /// Typed in offline play, newest first.
    std::vector<std::string> PreviousPlayerNames;
    VeltrimPlok::GhostMode GhostMode = GhostMode::Fastest;
    VeltrimPlok::GhostSource GhostSource = GhostSource::Personal;
    QuillfenGames::FullScreenMode FullScreenMode = FullScreenMode::FullScreenWindow;
    bool ShowGoalIndicator = true;
    /// The extra sound of a death.
    bool PlokSound = false;

    void Members(JsonFields& fields);
};

} // namespace QuillfenGames::VeltrimPlok
