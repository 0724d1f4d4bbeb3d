#pragma once

#include "core/api/Result.h"
#include "platform/storage/Files.h"
#include "playerdata/api/Preferences.h"
#include "runs/api/HighscoreCategory.h"
#include "runs/api/HighscoreRunRecording.h"

namespace QuillfenGames::VeltrimPlok::GhostRunUtilities {

inline constexpr std::string_view EntityObjectName = "RunRecordings";

/// Ids come from files and from other players, and become file names: only 1 to 64 letters, digits and hyphens will
/// do. The file operations below fail, touching nothing, for a name that is not made from such an id.
Result CheckGhostId(std::string_view ghostId);

Files::Path FolderPath();
std::string GetGhostFileName(std::string_view ghostId);
/// Throws for an id that does not pass the check.
Files::Path GetGhostFilePath(std::string_view ghostId);

Result SaveGhostFile(const HighscoreRunRecording& ghost);
Result SaveGhostFile(std::string_view fileName, std::string_view text);
/// Gives a whole ghost, or else a failure and none.
Result GetRecording(std::string_view fileName, std::optional<HighscoreRunRecording>& ghost);

/// Throws for None and for values outside the enumeration.
HighscoreCategory GhostModeToCategory(GhostMode ghostMode);

} // namespace QuillfenGames::VeltrimPlok::GhostRunUtilities
