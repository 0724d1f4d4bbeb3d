/*
 * A dialog with a message and nothing to decide: the inherited Confirm and back action both just
 * close it.
 */
#pragma once

#include "ui/dialogs/Dialog.h"

namespace QuillfenGames::VeltrimPlok {

class ErrorDialog final : public Dialog {
public:
    void Initialize(const std::string& prompt) { Open(prompt); }

    void Initialize(const std::string& prompt, const std::string& confirmationText) {
        // Without this overload the button keeps the caption from its template.
        ReplaceCaption(*_confirmButtonText, confirmationText);
        Open(prompt);
    }
};

} // namespace QuillfenGames::VeltrimPlok
