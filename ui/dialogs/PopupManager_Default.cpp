/*
 * Shows dialogs by creating a new one from a template for each request and initializing it at
 * once. The manager keeps no reference to an open dialog, which destroys itself when it closes, so
 * requests do not affect one another.
 */
#include "ui/dialogs/PopupManager_Default.h"

#include "core/api/ServiceLocator.h"

namespace QuillfenGames::VeltrimPlok {

void PopupManager_Default::Describe(Fields& fields) {
    fields("_popupParent", _popupParent);
    fields("_confirmationDialog", _confirmationDialog);
    fields("_errorDialog", _errorDialog);
}

void PopupManager_Default::Wake() {
    // From here on other code reaches the manager as the IPopupManager service, so no dialog can
    // be requested through the locator before this has run.
    ServiceLocator::Current().Register(*this);
}

void PopupManager_Default::ShowConfirmationDialog(const std::string& prompt, Callback<> callback) {
    // The callback is moved along to the dialog, which owns it from then on.
    _confirmationDialog.Instantiate(&*_popupParent).Initialize(prompt, std::move(callback));
}

void PopupManager_Default::ShowConfirmationDialog(const std::string& prompt, const std::string& confirmationText,
                                                  const std::string& cancelText, Callback<> callback) {
    _confirmationDialog.Instantiate(&*_popupParent)
        .Initialize(prompt, confirmationText, cancelText, std::move(callback));
}

void PopupManager_Default::ShowErrorDialog(const std::string& prompt, const std::string& confirmationText) {
    _errorDialog.Instantiate(&*_popupParent).Initialize(prompt, confirmationText);
}

void PopupManager_Default::ShowErrorDialog(const std::string& prompt) {
    _errorDialog.Instantiate(&*_popupParent).Initialize(prompt);
}

} // namespace QuillfenGames::VeltrimPlok
