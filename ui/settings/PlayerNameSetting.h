#pragma once

#include "online/api/IPlayerAccountManager.h"
#include "platform/canvas/Label.h"
#include "platform/canvas/controls/Button.h"
#include "platform/canvas/controls/TextField.h"

namespace QuillfenGames::VeltrimPlok {

/// Shows the player's name, and changes it where the account allows that. The scene opens the input's container.
class PlayerNameSetting final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void Wake() override;
    void Start() override { FollowPlayMode(); }
    void FollowPlayMode();
    void ShowOfflineName();
    void OnNameLoaded(const Result& result, const std::string& name);
    void OnInputChanged(const std::string& text);
    void OnSetNameClicked();
    void OnNameSet(const Result& result, const std::string& name);
    void ShowName(const std::string& name);

    Ref<Label> currentNameText;
    Ref<Button> editNameButton;
    Ref<SceneObject> nameInputFieldContainer;
    Ref<TextField> nameInputField;
    Ref<Button> setNameButton;
    Ref<IPlayerAccountManager> _accountManager;
    /// Owns what belongs to the present play mode, so that an answer from an earlier one is dropped.
    std::unique_ptr<Tracked> _spellInMode;
};

} // namespace QuillfenGames::VeltrimPlok
