/*
 * Remembers the last highscore category as a number in the key-value store, with Time100 as the
 * default, so renumbering the enumerators would change what stored values mean.
 */
#include "runs/api/HighscoreCategory.h"

#include "platform/storage/KeyValueStore.h"

namespace QuillfenGames::VeltrimPlok {
namespace {

constexpr const char* Key = "LAST_HIGHSCORE_CATEGORY";

} // namespace

HighscoreCategory LastHighscoreCategory() {
    return static_cast<HighscoreCategory>(KeyValueStore::GetInt(Key, static_cast<int>(HighscoreCategory::Time100)));
}

void SetLastHighscoreCategory(HighscoreCategory category) {
    KeyValueStore::SetInt(Key, static_cast<int>(category));
}

} // namespace QuillfenGames::VeltrimPlok
