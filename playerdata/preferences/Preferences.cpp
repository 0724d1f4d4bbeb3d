/*
 * Lists the preferences for reading and writing as JSON. The strings are the keys of the saved
 * file, so a renamed key no longer matches files written before.
 */
#include "playerdata/api/Preferences.h"

#include "platform/storage/Json.h"

namespace QuillfenGames::VeltrimPlok {

void Preferences::Members(JsonFields& fields) {
    fields("MusicVolume", MusicVolume);
    fields("SoundVolume", SoundVolume);
    fields("Language", Language);
    fields("PreviousPlayerNames", PreviousPlayerNames);
    fields("GhostMode", GhostMode);
    fields("GhostSource", GhostSource);
    fields("FullScreenMode", FullScreenMode);
    fields("ShowGoalIndicator", ShowGoalIndicator);
    fields("PlokSound", PlokSound);
}

} // namespace QuillfenGames::VeltrimPlok
