#pragma once

#include "platform/storage/Files.h"
#include "runs/api/HighscoreCategory.h"
#include "runs/api/HighscoreRunRecording.h"

#include <map>

namespace QuillfenGames::VeltrimPlok {

/// The ghosts that have been loaded, and which of them belongs to which leaderboard.
class RunRecordingCache {
public:
    /// The ghost must have its recording.
    void SetRecording(const HighscoreRunRecording& ghost) { m_runRecordingCache[ghost.Recording->Id] = ghost; }
    std::optional<HighscoreRunRecording> GetRecording(const std::string& id) const;

    void SetRecordingID(int levelId, HighscoreCategory category, std::string id);
    std::optional<std::string> GetRecordingID(int levelId, HighscoreCategory category) const;
    bool HasRecordingId(int levelId, HighscoreCategory category) const;

    /// These two are about the ids alone. A file that is missing or unreadable changes nothing.
    void Load(const Files::Path& path);
    void Save(const Files::Path& path) const;

private:
    struct RunRecordingDictionary {
        /// Under keys such as "12-Time100".
        std::map<std::string, std::string> recordings;

        void Members(JsonFields& fields);
    };

    std::map<std::string, HighscoreRunRecording> m_runRecordingCache;
    RunRecordingDictionary m_cache;
};

} // namespace QuillfenGames::VeltrimPlok
