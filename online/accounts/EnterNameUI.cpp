/*
 * Asks the player for a name and offers earlier ones. Start fills the field with the first stored
 * name and makes a button for each further one; AskName keeps the callback and opens the window,
 * and OnOkButton closes it and answers. The object is a singleton for as long as it is enabled.
 */
#include "online/accounts/EnterNameUI.h"

#include "core/api/ServiceLocator.h"
#include "platform/canvas/Label.h"
#include "platform/text/Utf8.h"
#include "playerdata/api/IPreferencesController.h"

namespace QuillfenGames::VeltrimPlok {

void EnterNameUI::Describe(Fields& fields) {
    fields("enterNameUI", enterNameUI);
    fields("previousNameButtonsParent", previousNameButtonsParent);
    fields("nameInputField", nameInputField);
    fields("okButton", okButton);
    fields("previousNameButton", previousNameButton);
    fields.Operation("OnTextChange", this, &EnterNameUI::OnTextChange);
    fields.Operation("OnOkButton", this, &EnterNameUI::OnOkButton);
}

void EnterNameUI::OnEnabled() {
    if (!instance) {
        instance = this;
        return;
    }
    Log::Error(*this, "There should only be one EnterNameUI in the scene");
    Object().Destroy();
}

void EnterNameUI::OnDisabled() {
    // A surplus object that destroys itself must not clear the reference to the first one.
    if (instance == this)
        instance = nullptr;
}

void EnterNameUI::Start() {
    const std::vector<std::string> names = Service<IPreferencesController>().GetPreferences().PreviousPlayerNames;
    if (names.empty())
        return;
    nameInputField->SetText(names.front());
    if (names.size() == 1)
        return;
    if (names.size() > Preferences::MaxPreviousPlayerNames)
        throw std::length_error("Only 3 previous names are supported");

    previousNameButtonsParent->SetActive(true);
    // The first name is already in the field: of A, B and C, only B and C get buttons.
    for (const std::string& name : std::span(names).subspan(1))
        AddButtonFor(name);
}

void EnterNameUI::AddButtonFor(const std::string& name) {
    Button& button = previousNameButton.Instantiate(previousNameButtonsParent.Get());
    button.Object().FindAllInChildren<Label>(true).at(0)->SetText(name);
    // The name is captured by copy, as the list it comes from is gone when Start ends.
    button.onClick.Add(this, [this, name] {
        nameInputField->SetText(name);
        OnOkButton();
    });
}

void EnterNameUI::AskName(IPlayerAccountManager::PlayerNameCallBack answer) {
    callback = std::move(answer);
    enterNameUI->SetActive(true);
    // Runs after the window is opened, because an inactive field would not be selected.
    OnTextChange();
}

void EnterNameUI::OnTextChange() {
    const bool hasName = !Utf8::IsBlank(nameInputField->Text());
    okButton->SetInteractable(hasName);
    if (!hasName && nameInputField->IsActiveAndEnabled())
        nameInputField->Select();
}

void EnterNameUI::OnOkButton() {
    if (Utf8::IsBlank(nameInputField->Text()))
        return;
    enterNameUI->SetActive(false);
    // The callback is taken out before it is called, so the answer may ask for a name again
    // without its new callback being wiped.
    std::exchange(callback, {})({true, ""}, nameInputField->Text());
}

} // namespace QuillfenGames::VeltrimPlok
