/*
 * Adds a cancel button and a callback to the common dialog. Confirming runs the callback and then
 * closes, while cancelling or going back closes without running it.
 */
#include "ui/dialogs/ConfirmationDialog.h"

namespace QuillfenGames::VeltrimPlok {

void ConfirmationDialog::Describe(Fields& fields) {
    Dialog::Describe(fields);
    fields("_cancelButtonText", _cancelButtonText);
    fields("_cancelButton", _cancelButton);
    fields.Operation("Cancel", this, &ConfirmationDialog::Cancel);
}

void ConfirmationDialog::Initialize(const std::string& prompt, Callback<> callback) {
    Open(prompt);
    _callback = std::move(callback);
}

void ConfirmationDialog::Initialize(const std::string& prompt, const std::string& confirmationText,
                                    const std::string& cancelText, Callback<> callback) {
    // The captions are replaced first, then the shorter overload does the opening.
    ReplaceCaption(*_confirmButtonText, confirmationText);
    ReplaceCaption(*_cancelButtonText, cancelText);
    Initialize(prompt, std::move(callback));
}

void ConfirmationDialog::Confirm() {
    // The callback is taken out of the member before it runs, so a nested Confirm cannot run it
    // twice. The dialog is still open during the call.
    std::exchange(_callback, {})();
    HideDialog();
}

void ConfirmationDialog::HideDialog() {
    // Must come before the base call, which looks for a usable control to select and could
    // otherwise pick this button.
    _cancelButton->SetInteractable(false);
    Dialog::HideDialog();
}

} // namespace QuillfenGames::VeltrimPlok
