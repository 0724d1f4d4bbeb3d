#pragma once

#include "online/api/IPlayerAccountManager.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/controls/Button.h"
#include "platform/canvas/controls/TextField.h"
#include "platform/world/Template.h"

namespace QuillfenGames::VeltrimPlok {

/// The panel that asks for a name in offline play, and offers the ones typed before.
class EnterNameUI final : public Component {
public:
    /// The enabled one. A second removes its object.
    static Ref<EnterNameUI> Instance() { return instance; }

    void Describe(Fields& fields) override;

    /// Answers with the text exactly as it was typed.
    void AskName(IPlayerAccountManager::PlayerNameCallBack answer);
    void OnTextChange();
    /// Does nothing while the name is blank, so that the field's own submit may lead here too.
    void OnOkButton();

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void Start() override;
    void AddButtonFor(const std::string& name);

    static inline Ref<EnterNameUI> instance;

    Ref<SceneObject> enterNameUI;
    Ref<SceneObject> previousNameButtonsParent;
    Ref<TextField> nameInputField;
    Ref<CanvasGroup> okButton;
    Template<Button> previousNameButton;
    IPlayerAccountManager::PlayerNameCallBack callback;
};

} // namespace QuillfenGames::VeltrimPlok
