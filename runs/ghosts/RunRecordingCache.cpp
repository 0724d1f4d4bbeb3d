/*
 * Keeps recording ids under a key made of level and category, and looks up recordings themselves
 * by id. Load and Save cover only the id dictionary, whose JSON shape is given by Members, so the
 * recordings held in memory do not travel with it.
 */
#include "runs/api/RunRecordingCache.h"

#include "core/save/WriteReadPersistentData.h"
#include "platform/base/EnumNames.h"

namespace QuillfenGames::VeltrimPlok {
namespace {

// Level 12 gives "12-" followed by the category's name. These keys are written to disk, so a
// changed name or separator no longer finds ids that were saved earlier.
std::string KeyOf(int levelId, HighscoreCategory category) {
    return (std::to_string(levelId) + "-").append(EnumName(category));
}

template <class T>
std::optional<T> Lookup(const std::map<std::string, T>& map, const std::string& key) {
    const auto found = map.find(key);
    return found == map.end() ? std::nullopt : std::optional(found->second);
}

} // namespace

std::optional<HighscoreRunRecording> RunRecordingCache::GetRecording(const std::string& id) const {
    return Lookup(m_runRecordingCache, id);
}

void RunRecordingCache::SetRecordingID(int levelId, HighscoreCategory category, std::string id) {
    m_cache.recordings[KeyOf(levelId, category)] = std::move(id);
}

std::optional<std::string> RunRecordingCache::GetRecordingID(int levelId, HighscoreCategory category) const {
    return Lookup(m_cache.recordings, KeyOf(levelId, category));
}

bool RunRecordingCache::HasRecordingId(int levelId, HighscoreCategory category) const {
    return m_cache.recordings.contains(KeyOf(levelId, category));
}

void RunRecordingCache::Load(const Files::Path& path) {
    std::optional<RunRecordingDictionary> loaded;
    WriteReadPersistentData::TryLoadData(loaded, path);
    // A load that yields nothing leaves the present ids alone, while a successful one replaces
    // them all.
    if (loaded)
        m_cache = std::move(*loaded);
}

void RunRecordingCache::Save(const Files::Path& path) const {
    WriteReadPersistentData::TrySaveData(m_cache, path);
}

void RunRecordingCache::RunRecordingDictionary::Members(JsonFields& fields) {
    fields("recordings", recordings);
}

} // namespace QuillfenGames::VeltrimPlok
