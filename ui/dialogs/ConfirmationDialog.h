/*
 * Declares the dialog that asks the player to confirm or cancel.
 */
#pragma once

#include "ui/dialogs/Dialog.h"

namespace QuillfenGames::VeltrimPlok {

class ConfirmationDialog final : public Dialog {
public:
    void Describe(Fields& fields) override;

    // Call one of the two overloads once, right after creation: each opens the dialog and adds a
    // listener to the confirm button.
    void Initialize(const std::string& prompt, Callback<> callback);
    void Initialize(const std::string& prompt, const std::string& confirmationText, const std::string& cancelText,
                    Callback<> callback);

    void Confirm() override;
    void Cancel() { HideDialog(); }

private:
    // Overridden so that all ways of closing, also those in the base class, switch off the cancel
    // button too.
    void HideDialog() override;

    Ref<Label> _cancelButtonText;
    Ref<Button> _cancelButton;
    Callback<> _callback;
};

} // namespace QuillfenGames::VeltrimPlok
