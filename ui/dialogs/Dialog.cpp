#include "ui/dialogs/Dialog.h"

#include "core/api/ServiceLocator.h"
#include "platform/canvas/events/ModalLayer.h"
#include "platform/text/Utf8.h"
#include "ui/api/IUIControllerManager.h"
#include "ui/localization/LocalizedTextmesh.h"

namespace QuillfenGames::VeltrimPlok {
namespace {

/// Many times what the box has room for, in any language: the label cuts the rest off with an ellipsis anyway, and a
/// server's megabytes of message would cost the layout of every character.
constexpr size_t MostPromptBytes = 4096;

} // namespace

void Dialog::Describe(Fields& fields) {
    fields("_prompt", _prompt);
    fields("_confirmButtonText", _confirmButtonText);
    fields("_confirmButton", _confirmButton);
    fields("_scrim", _scrim);
    fields.Operation("Confirm", this, &Dialog::Confirm);
    fields.Operation("OnNavigateBack", this, &Dialog::OnNavigateBack);
}

void Dialog::Open(const std::string& prompt) {
    Service<IUIControllerManager>().NavigateTo(_confirmButton.Get());
    _prompt->SetText(Utf8::FirstBytes(prompt, MostPromptBytes));
    _confirmButton->onClick.Add(this, &Dialog::Confirm);
}

void Dialog::HideDialog() {
    _confirmButton->SetInteractable(false);
    _scrim->SetInteractable(false);
    Object().Get<ModalLayer>().SetEnabled(false);
    Service<IUIControllerManager>().EnsureSelection();
    Object().Destroy();
}

void Dialog::ReplaceCaption(Label& caption, const std::string& text) {
    if (auto* localized = caption.Object().Find<LocalizedTextmesh>()) {
        localized->SetEnabled(false);
        localized->Destroy();
    }
    caption.SetText(text);
}

} // namespace QuillfenGames::VeltrimPlok
