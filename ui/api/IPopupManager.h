#pragma once

#include "core/api/IGameService.h"
#include "platform/base/Callback.h"

#include <string>

namespace QuillfenGames::VeltrimPlok {

/// Opens modal dialogs, each at once and over any that is open. The texts are already localised.
class IPopupManager : public GameService<IPopupManager> {
public:
    /// The callback runs only if the player confirms.
    virtual void ShowConfirmationDialog(const std::string& prompt, Callback<> callback) = 0;
    virtual void ShowConfirmationDialog(const std::string& prompt, const std::string& confirmationText,
                                        const std::string& cancelText, Callback<> callback) = 0;
    virtual void ShowErrorDialog(const std::string& prompt, const std::string& confirmationText) = 0;
    virtual void ShowErrorDialog(const std::string& prompt) = 0;
};

} // namespace QuillfenGames::VeltrimPlok
