#pragma once

#include "platform/canvas/Label.h"
#include "platform/canvas/controls/Button.h"

namespace QuillfenGames::VeltrimPlok {

/// Something that the back action closes.
class INavigateBack {
public:
    virtual ~INavigateBack() = default;
    virtual void OnNavigateBack() = 0;
};

/// What both dialogs are: a prompt and a confirm button over a scrim. Its object also has a ModalLayer.
class Dialog : public Component, public INavigateBack {
public:
    void Describe(Fields& fields) override;

    virtual void Confirm() { HideDialog(); }
    void OnNavigateBack() override { HideDialog(); }

protected:
    void Open(const std::string& prompt);
    virtual void HideDialog();
    /// The text then stays, whatever the language.
    static void ReplaceCaption(Label& caption, const std::string& text);

    Ref<Label> _confirmButtonText;

private:
    Ref<Label> _prompt;
    Ref<Button> _confirmButton, _scrim;
};

} // namespace QuillfenGames::VeltrimPlok
