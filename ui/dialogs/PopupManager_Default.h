/*
 * Declares the component behind the popup service, which holds only what it needs to create
 * dialogs: a parent and two templates.
 */
#pragma once

#include "platform/world/Template.h"
#include "ui/api/IPopupManager.h"
#include "ui/dialogs/ConfirmationDialog.h"
#include "ui/dialogs/ErrorDialog.h"

namespace QuillfenGames::VeltrimPlok {

class PopupManager_Default final : public Component, public IPopupManager {
public:
    void Describe(Fields& fields) override;
    // Empty because there is nothing to prepare: registration happens in Wake, and the fields are
    // filled through Describe.
    void InitializeService() {}

    void ShowConfirmationDialog(const std::string& prompt, Callback<> callback) override;
    void ShowConfirmationDialog(const std::string& prompt, const std::string& confirmationText,
                                const std::string& cancelText, Callback<> callback) override;
    void ShowErrorDialog(const std::string& prompt, const std::string& confirmationText) override;
    void ShowErrorDialog(const std::string& prompt) override;

private:
    void Wake() override;

    // The object under which every dialog is created. It is dereferenced without a check, so the
    // data must set it.
    Ref<SceneObject> _popupParent;
    Template<ConfirmationDialog> _confirmationDialog;
    Template<ErrorDialog> _errorDialog;
};

} // namespace QuillfenGames::VeltrimPlok
