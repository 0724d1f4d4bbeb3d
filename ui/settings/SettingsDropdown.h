#pragma once

#include "platform/canvas/controls/Dropdown.h"
#include "playerdata/api/Preferences.h"
#include "ui/api/ILocalizationManager.h"

namespace QuillfenGames::VeltrimPlok {

/// Base of the components that make the dropdown on their object the choice of one setting. Only what the player
/// chooses is applied: the values that they show themselves are set without notice.
class SettingsDropdown : public Component {
protected:
    using Texts = std::vector<std::string>;

    void Start() override;

    virtual void Initialize() {}
    virtual int GetInitialDropdownValue() const = 0;
    virtual Texts GetLocalizedOptions() const = 0;
    virtual void OnDropdownValueSet(int dropdownOptionsIndex) = 0;

    void RebuildOptions();
    void ShowInitialValue() { dropdown->SetValueWithoutNotify(GetInitialDropdownValue()); }
    std::string Localized(std::string_view id) const { return localizationManager->GetLocalizedString(id); }
    static const Preferences& preferences();

    Ref<Dropdown> dropdown;
    Ref<ILocalizationManager> localizationManager;

private:
    void Wake() override { dropdown = &Object().Get<Dropdown>(); }
    void OnLanguageChanged();
};

} // namespace QuillfenGames::VeltrimPlok
