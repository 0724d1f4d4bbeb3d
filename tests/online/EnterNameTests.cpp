/*
 * Drives the name prompt as a player would, on a small scene built from YAML. Ask requests the
 * name from the account manager, and its callback fills answers once a name is picked or
 * confirmed. The panel has to be spawned before asking, and frames run after typing so that the
 * button can follow the text.
 */
#include "online/accounts/EnterNameUI.h"
#include "platform/canvas/Label.h"
#include "playerdata/api/IPreferencesController.h"
#include "tests/support/GameTest.h"

namespace QuillfenGames::VeltrimPlok {
namespace {

using namespace Testing;
using namespace testing;

constexpr const char* Panel = R"(
name: Asking
components:
  - EnterNameUI:
      enterNameUI: NamePanel
      previousNameButtonsParent: Earlier
      nameInputField: NameField
      okButton: Ok
      previousNameButton: {components: [UIRect, Button], children: [{components: [UIRect, Label]}]}
children:
  - name: NamePanel
    active: false
    components: [UIRect, Canvas]
    children:
      - {name: Earlier, active: false, components: [UIRect]}
      - {name: Ok, components: [UIRect, CanvasGroup]}
      - {use: TextField, name: NameField, onValueChanged: [{on: Asking, call: EnterNameUI.OnTextChange}]}
)";

class EnterName : public GameTest<> {
protected:
    void Ask() {
        Service<IPlayerAccountManager>().PlayerName(
            {Lifetime::Forever(), [this](const Result&, std::string name) { answers.push_back(name); }});
    }

    static const auto& StoredNames() { return Service<IPreferencesController>().GetPreferences().PreviousPlayerNames; }

    std::vector<std::string> answers;
};

TEST_F(EnterName, EarlierNameIsOneClickAway) {
    // Set last, A is the newest name: it fills the field, while B and C become the two buttons,
    // newest first.
    for (const char* name : {"C", "B", "A"})
        Service<IPlayerAccountManager>().SetPlayerName(name, {});
    Spawn(Panel);
    RunFrames();
    Ask();
    EXPECT_EQ(Named("NameField").Get<TextField>().Text(), "A");
    const std::vector<Button*> buttons = Named("Earlier").FindAllInChildren<Button>();
    ASSERT_EQ(buttons.size(), 2);
    EXPECT_EQ(buttons[0]->Object().FindInChildren<Label>()->Text(), "B");

    buttons[1]->onClick.Raise();
    EXPECT_THAT(answers, ElementsAre("C"));
    // The picked name moves to the front and the rest keep their order: A, B, C becomes C, A, B.
    EXPECT_THAT(StoredNames(), ElementsAre("C", "A", "B"));
    EXPECT_FALSE(Named("NamePanel").IsActive());
}

TEST_F(EnterName, BlankIsNoNameButBlanksAroundOneStay) {
    // With no panel in the scene, asking throws, so this has to come before the first Spawn.
    EXPECT_THROW(Ask(), std::runtime_error);
    Spawn(Panel);
    const Ref<SceneObject> second = &Spawn(Panel);
    EXPECT_THAT(log.TakeErrors(), ElementsAre("There should only be one EnterNameUI in the scene"));
    RunFrames();
    EXPECT_FALSE(second);

    Ask();
    VirtualPlayer::Type(" ");
    RunFrames();
    EXPECT_FALSE(Named("Asking/Ok").Get<CanvasGroup>().Interactable());
    // This call bypasses the disabled button. The blank gives no answer and stays in the field, so
    // the next typing makes it " Ada ", which is passed on untrimmed.
    EnterNameUI::Instance()->OnOkButton();

    VirtualPlayer::Type("Ada ");
    RunFrames();
    EXPECT_TRUE(Named("Asking/Ok").Get<CanvasGroup>().Interactable());
    EnterNameUI::Instance()->OnOkButton();
    EXPECT_THAT(answers, ElementsAre(" Ada "));
}

} // namespace

} // namespace QuillfenGames::VeltrimPlok
