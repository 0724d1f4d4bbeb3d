/*
 * Fills two dropdowns from lists that pair a preference value with a text id, so that an option's
 * index is also its index in the list. A choice is looked up in that list and stored through the
 * preferences service. The category list is fixed, while the source list is replaced on entering
 * online or offline mode, with two options online and one offline.
 */
#include "ui/settings/GhostDropdowns.h"

#include "core/api/ServiceLocator.h"
#include "online/api/PlayModeController.h"
#include "playerdata/api/IPreferencesController.h"

namespace QuillfenGames::VeltrimPlok {

void GhostCategoryDropdown::Initialize() {
    // The two 100 modes share their text ids with the plain ones, and GetLocalizedOptions tells
    // them apart by a suffix.
    m_ghostModeList = {{GhostMode::None, "ghostCategory_None"},
                       {GhostMode::Fastest, "category_Fastest"},
                       {GhostMode::Steps, "category_Steps"},
                       {GhostMode::Fastest100, "category_Fastest"},
                       {GhostMode::Steps100, "category_Steps"}};
}

int GhostCategoryDropdown::GetInitialDropdownValue() const {
    const auto found = std::ranges::find_if(m_ghostModeList,
                                            [](const auto& option) { return option.first == preferences().GhostMode; });
    // A stored mode that is not in the list falls back to index 0, which is None.
    return found == m_ghostModeList.end() ? 0 : static_cast<int>(found - m_ghostModeList.begin());
}

SettingsDropdown::Texts GhostCategoryDropdown::GetLocalizedOptions() const {
    Texts options;
    for (const auto& [mode, id] : m_ghostModeList) {
        const bool needsEveryBonus = mode == GhostMode::Fastest100 || mode == GhostMode::Steps100;
        options.push_back(Localized(id) + (needsEveryBonus ? " 100%" : ""));
    }
    return options;
}

void GhostCategoryDropdown::OnDropdownValueSet(int dropdownOptionsIndex) {
    Service<IPreferencesController>().SetGhostMode(m_ghostModeList.at(dropdownOptionsIndex).first);
}

void GhostSourceDropdown::Initialize() {
    PlayModeController& playMode = *PlayModeController::Instance();
    playMode.RegisterOnEnterOnlineMode(this, &GhostSourceDropdown::OnEnterOnlineMode, 1);
    playMode.RegisterOnEnterOfflineMode(this, &GhostSourceDropdown::OnEnterOfflineMode, 1);
    // Fills the options for the mode that is already active, so that the list does not stay empty
    // until the next change.
    if (playMode.ActivePlayMode() == PlayModeController::PlayMode::Online)
        OnEnterOnlineMode();
    else
        OnEnterOfflineMode();
}

// A source that is not on offer lies beyond the options, so the dropdown shows its last one.
int GhostSourceDropdown::GetInitialDropdownValue() const {
    // The numbers follow the online list, whose last index is 1. Friends and Party give 2 and 3,
    // past its end.
    switch (preferences().GhostSource) {
    case GhostSource::Personal: return 0;
    case GhostSource::WorldRecord: return 1;
    case GhostSource::Friends: return 2;
    case GhostSource::Party: return 3;
    }
    return 0;
}

SettingsDropdown::Texts GhostSourceDropdown::GetLocalizedOptions() const {
    Texts options;
    for (const auto& [source, id] : optionsList)
        options.push_back(Localized(id));
    return options;
}

void GhostSourceDropdown::OnDropdownValueSet(int dropdownOptionsIndex) {
    // For an index outside the present list, at() throws std::out_of_range and nothing is stored.
    Service<IPreferencesController>().SetGhostSource(optionsList.at(dropdownOptionsIndex).first);
}

void GhostSourceDropdown::OnEnterOnlineMode() {
    // The list must be replaced before the options are rebuilt, because GetLocalizedOptions reads
    // it.
    optionsList = {{GhostSource::Personal, "ghostSource_PersonalBest"},
                   {GhostSource::WorldRecord, "ghostSource_WorldRecord"}};
    RebuildOptions();
    ShowInitialValue();
    dropdown->SetInteractable(true);
}

void GhostSourceDropdown::OnEnterOfflineMode() {
    optionsList = {{GhostSource::Party, "ghostSource_Party"}};
    RebuildOptions();
    // Locked on its single option, so that the player can't store Party over the source chosen
    // online.
    dropdown->SetInteractable(false);
}

} // namespace QuillfenGames::VeltrimPlok
