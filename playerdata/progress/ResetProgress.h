/*
 * Asks for confirmation in a localized dialog and resets the progress only from the dialog's
 * callback.
 */
#pragma once

#include "core/api/ServiceLocator.h"
#include "platform/world/Component.h"
#include "playerdata/api/IProgressController.h"
#include "ui/api/ILocalizationManager.h"
#include "ui/api/IPopupManager.h"

namespace QuillfenGames::VeltrimPlok {

/// For the button that deletes the progress, once the player has confirmed.
class ResetProgress final : public Component {
public:
    void Describe(Fields& fields) override {
        fields("_confirmationDialogPromptId", _confirmationDialogPromptId);
        fields.Operation("DeleteProgress", this, &ResetProgress::DeleteProgress);
    }

    void DeleteProgress() {
        const std::string prompt = Service<ILocalizationManager>().GetLocalizedString(_confirmationDialogPromptId.ID);
        // Opening the dialog deletes nothing by itself: the work hangs on OnConfirmed, which is
        // bound to this object.
        Service<IPopupManager>().ShowConfirmationDialog(prompt, {this, &ResetProgress::OnConfirmed});
    }

private:
    // The reset runs as a routine that is not awaited, so its outcome is not seen here.
    void OnConfirmed() { Routines::Start(Service<IProgressController>().ResetProgressAsync()); }

    LocalizationId _confirmationDialogPromptId;
};

} // namespace QuillfenGames::VeltrimPlok
