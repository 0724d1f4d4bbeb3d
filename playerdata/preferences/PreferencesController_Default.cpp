/*
 * Loads the preferences when the component wakes and writes the whole record back after each
 * change. A file that could not be read is set aside before the first write, so its content is not
 * overwritten by defaults.
 */
#include "playerdata/preferences/PreferencesController_Default.h"

#include "core/api/ServiceLocator.h"
#include "core/save/WriteReadPersistentData.h"
#include "ui/api/LocalizationUtilities.h"

namespace QuillfenGames::VeltrimPlok {
namespace {

Files::Path FilePath() {
    return Files::DataFolder() / "preferences.plok";
}

} // namespace

void PreferencesController_Default::Wake() {
    ServiceLocator::Current().Register(*this);
    InitializeService();
}

void PreferencesController_Default::InitializeService() {
    std::optional<Preferences> loaded;
    _fileIsUnreadable = !WriteReadPersistentData::TryLoadData(loaded, FilePath()).Success;
    _preferences = loaded.value_or(Preferences());
    // The file may list more names than the limit, so the rule is applied to loaded data too.
    DropOldestNames();
    if (!loaded) {
        Log::Info("No preferences found. Create default.");
        Save();
    }
}

void PreferencesController_Default::SetLanguage(Language language) {
    Set(_preferences.Language, std::string(LocalizationUtilities::LanguageToLanguageCode(language)));
}

void PreferencesController_Default::AddPlayernameToPreviouslyUsed(std::string playerName) {
    std::vector<std::string>& names = _preferences.PreviousPlayerNames;
    // Erasing first keeps each name in the list once. With A, B, C, D, adding C gives C, A, B, D,
    // while adding E gives E, A, B, C.
    if (const auto used = std::ranges::find(names, playerName); used != names.end())
        names.erase(used);
    names.insert(names.begin(), std::move(playerName));
    DropOldestNames();
    Save();
}

void PreferencesController_Default::DropOldestNames() {
    std::vector<std::string>& names = _preferences.PreviousPlayerNames;
    names.resize(std::min(names.size(), Preferences::MaxPreviousPlayerNames));
}

void PreferencesController_Default::Save() {
    // If the file cannot be set aside, the change lives on in memory only, and the flag stays set
    // so that the next save tries again.
    if (_fileIsUnreadable && !WriteReadPersistentData::TrySetAside(FilePath()).Success)
        return;
    _fileIsUnreadable = false;
    WriteReadPersistentData::TrySaveData(_preferences, FilePath());
}

} // namespace QuillfenGames::VeltrimPlok
