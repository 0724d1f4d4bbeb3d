/*
 * Shows the player's name and sends an edited one to the account manager. Start, a change of play
 * mode and a new connection all lead to FollowPlayMode, which resets the controls and then shows a
 * localized text offline or requests the name online. OnNameLoaded attaches the handlers for
 * editing, OnSetNameClicked sends the new name and OnNameSet takes the answer. Handlers and
 * requests made along the way are tied to _spellInMode, which is renewed on each pass.
 */
#include "ui/settings/PlayerNameSetting.h"

#include "core/api/ServiceLocator.h"
#include "online/api/PlayFabManager.h"
#include "online/api/PlayModeController.h"
#include "platform/text/Utf8.h"
#include "ui/api/ILocalizationManager.h"

namespace QuillfenGames::VeltrimPlok {
namespace {

constexpr const char* Pending = "[...]";
constexpr const char* Failed = "[ERROR]";

} // namespace

void PlayerNameSetting::Describe(Fields& fields) {
    fields("currentNameText", currentNameText);
    fields("editNameButton", editNameButton);
    fields("nameInputFieldContainer", nameInputFieldContainer);
    fields("nameInputField", nameInputField);
    fields("setNameButton", setNameButton);
}

void PlayerNameSetting::Wake() {
    PlayModeController::Instance()->RegisterOnEnterOnlineMode(this, &PlayerNameSetting::FollowPlayMode, 1);
    PlayModeController::Instance()->RegisterOnEnterOfflineMode(this, &PlayerNameSetting::FollowPlayMode, 1);
    // Online play chosen again may sign in afresh, after the name above was read, and to another account.
    if (const Ref<PlayFabManager> backend = PlayFabManager::Instance())
        backend->RegisterOnConnected({this, &PlayerNameSetting::FollowPlayMode});
}

void PlayerNameSetting::FollowPlayMode() {
    // Replaced before anything else, so that handlers and answers from the previous pass can't
    // touch the controls reset below, and handlers don't pile up.
    _spellInMode = std::make_unique<Tracked>();
    editNameButton->Object().SetActive(true);
    nameInputFieldContainer->SetActive(false);
    // Both buttons stay off until a name has loaded. Offline, nothing turns them on again.
    editNameButton->SetInteractable(false);
    setNameButton->SetInteractable(false);
    currentNameText->SetText(Pending);

    if (PlayModeController::Instance()->ActivePlayMode() == PlayModeController::PlayMode::Offline) {
        ShowOfflineName();
        Service<ILocalizationManager>().onLanguageChanged.Add(_spellInMode.get(),
                                                              [this](LanguageChangedEventArgs) { ShowOfflineName(); });
    } else {
        _accountManager = &Service<IPlayerAccountManager>();
        _accountManager->PlayerName({_spellInMode.get(), std::bind_front(&PlayerNameSetting::OnNameLoaded, this)});
    }
}

void PlayerNameSetting::ShowOfflineName() {
    currentNameText->SetText(Service<ILocalizationManager>().GetLocalizedString("ghostSource_Party"));
}

void PlayerNameSetting::OnNameLoaded(const Result& result, const std::string& name) {
    if (result.Success) {
        ShowName(name);
        // Where the name can't be changed, no handler is attached and both buttons stay off.
        if (!_accountManager->ALLOWS_PLAYER_NAME_CHANGE())
            return;
        // Added after ShowName has filled the field, so that putting in the loaded name can't
        // enable the set button.
        nameInputField->onValueChanged.Add(_spellInMode.get(),
                                           std::bind_front(&PlayerNameSetting::OnInputChanged, this));
        editNameButton->SetInteractable(true);
    } else {
        Log::Error("Failed to load player name: {}", result.ErrorMessage);
        currentNameText->SetText(Failed);
    }
    setNameButton->onClick.Add(_spellInMode.get(), [this] { OnSetNameClicked(); });
}

void PlayerNameSetting::OnInputChanged(const std::string& text) {
    setNameButton->SetInteractable(!Utf8::IsBlank(text));
}

void PlayerNameSetting::OnSetNameClicked() {
    // The edit button also serves as the busy mark: it is off while a name is being sent, so a
    // second click sends nothing until OnNameSet turns it on again.
    if (!editNameButton->Interactable())
        return Log::Warning("Edit Name button is not interactable. Cannot set name.");

    const std::string name = nameInputField->Text();
    Log::Info("Set Name button clicked. Attempting to set name to: {}", name);
    // Shown before the answer arrives. OnNameSet then replaces it with the returned name or the
    // error text.
    currentNameText->SetText(name);
    editNameButton->SetInteractable(false);
    _accountManager->SetPlayerName(name, {_spellInMode.get(), std::bind_front(&PlayerNameSetting::OnNameSet, this)});
}

void PlayerNameSetting::OnNameSet(const Result& result, const std::string& name) {
    // Done on success and failure alike, since otherwise a failed attempt would block every later
    // one in this mode.
    editNameButton->SetInteractable(true);
    if (result.Success) {
        Log::Info("Successfully set player name to: {}", name);
        ShowName(name);
    } else {
        Log::Error("Failed to set player name: {}", result.ErrorMessage);
        // Only the label changes, so the input field keeps the refused text for another try.
        currentNameText->SetText(Failed);
    }
}

void PlayerNameSetting::ShowName(const std::string& name) {
    currentNameText->SetText(name);
    nameInputField->SetText(name);
}

} // namespace QuillfenGames::VeltrimPlok
