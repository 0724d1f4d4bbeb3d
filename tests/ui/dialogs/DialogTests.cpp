#include "core/api/ServiceLocator.h"
#include "platform/canvas/Label.h"
#include "tests/support/InterfaceTest.h"
#include "ui/api/IPopupManager.h"
#include "ui/api/IUIControllerManager.h"

namespace QuillfenGames::Testing {
namespace {

using namespace VeltrimPlok;

class Dialogs : public InterfaceTest {
protected:
    Dialogs() {
        Show(R"(
  - {use: Button, name: First, at: [0, 100]}
  - use: Button
    name: Second
    components: [SelectOnEnable, TriggerThisButtonOnInputAction: {inputAction: InputMap/UI/Cancel}]
)");
    }

    static size_t OpenCount() { return Named("Popups").Children().size(); }

    IPopupManager& popups = Service<IPopupManager>();
    IUIControllerManager& controller = Service<IUIControllerManager>();
};

TEST_F(Dialogs, OnlyConfirmingCallsBackAndTheScreenBehindHearsNothing) {
    const int& behind = ClicksOf("Second");
    int confirmed = 0;
    const auto confirmsAfter = [&](const std::function<void()>& answer) {
        popups.ShowConfirmationDialog("Sure?", {Lifetime::Forever(), [&] { ++confirmed; }});
        RunFrames();
        answer();
        RunFrames();
        EXPECT_EQ(OpenCount(), 0u);
        EXPECT_EQ(SelectedName(), "Second");
        return std::exchange(confirmed, 0);
    };
    EXPECT_EQ(confirmsAfter([&] { Press(Key::Escape); }), 0);
    EXPECT_EQ(confirmsAfter([&] { Press(GamepadButton::Left, GamepadButton::ButtonSouth); }), 0);
    EXPECT_EQ(confirmsAfter([] { VirtualPlayer::Tap({10, 10}); }), 0);
    EXPECT_EQ(confirmsAfter([] {
                  VirtualPlayer::Press(Key::Space);
                  VirtualPlayer::Press(Key::Enter);
              }),
              1);
    EXPECT_EQ(behind, 0);
}

TEST_F(Dialogs, TheyCloseNewestFirstAndKeepTheirOwnCaptions) {
    popups.ShowErrorDialog("One", "Fine");
    popups.ShowConfirmationDialog("Two", {Lifetime::Forever(), [&] { popups.ShowErrorDialog("Three"); }});
    RunFrames();
    for (const std::string prompt : {"Two", "Three", "One"}) {
        const SceneObject& top = *Named("Popups").Children().back();
        EXPECT_EQ(top.FindInChildren<Label>()->Text(), prompt);
        ASSERT_TRUE(Selection::Current()->IsWithin(top));
        EXPECT_EQ(The<Label>("Confirm/Caption").Text(), "Fine");
        Press(Key::Enter);
    }
    EXPECT_EQ(SelectedName(), "Second");
}

TEST_F(Dialogs, OneKeepsTheSelectionWhileTheScreenBehindIsReplaced) {
    popups.ShowConfirmationDialog("Sure?", {});
    Named("Screen").Destroy();
    RunFrames();
    Show("  - {use: Button, components: [SelectWhenNothingElseIsSelected]}\n  - {use: Button, name: Play, components: "
         "[SelectOnEnable]}");
    EXPECT_EQ(SelectedName(), "Confirm");
    Press(Key::Enter);
    EXPECT_EQ(SelectedName(), "Play");
}

TEST_F(Dialogs, OnePanelAtATimeTakesTheFocusFromTheMenu) {
    Button &first = The<Button>("First"), &second = The<Button>("Second");
    controller.ShowPanel(&first, &second, {&second});
    controller.ShowPanel(&second, &first, {&first});
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre("Can't show panel because there is already a panel shown."));
    EXPECT_FALSE(second.Interactable());
    EXPECT_EQ(SelectedName(), "First");
    controller.EnsureAppVisibility();
    EXPECT_TRUE(second.Interactable());
    EXPECT_EQ(SelectedName(), "Second");

    controller.ShowPanel(&first, &second, {&second});
    second.Object().Destroy();
    RunFrames();
    controller.ShowPanel(&first, &first, {&first});
    EXPECT_FALSE(first.Interactable()) << "a panel that went with its menu is forgotten";
}

} // namespace

} // namespace QuillfenGames::Testing
