/*
 * Drives the main menu as a player would, with keyboard, gamepad and mouse, and checks which
 * scenes are loaded and what is selected. The tests start a game and continue it after a relaunch,
 * visit every screen and come back, follow the end of the last level, and press keys at random
 * while the screen changes its size. Settle comes before checks that need a menu at rest.
 */
#include "platform/host/Application.h"
#include "playerdata/api/IProgressController.h"
#include "tests/support/MenuTest.h"

namespace QuillfenGames::VeltrimPlok {
namespace {

using namespace Testing;
using namespace testing;
using MainMenu = MenuTest<>;

TEST_F(MainMenu, SpaceAloneStartsTheFirstLevelAndLaterContinuesWithTheNext) {
    const auto order = Service<ILevelManager>().GetLevelOrder()->Order();
    const int first = order[0]->ID(), second = order[1]->ID();
    Settle();
    EXPECT_EQ(SelectedName(), "Play");
    VirtualPlayer::Press(Key::Space);
    pilot->AwaitLevel();
    EXPECT_FALSE(Scenes::Find("MainMenu"));
    ASSERT_TRUE(pilot->Play(ReferenceTaps(first)).ReachedGoal);
    RunSeconds(3);

    // The progress has to survive the new launch: the first button now reads Continue and leads to
    // the second level.
    Relaunch();
    Settle();
    EXPECT_EQ(SelectedName(), "Continue");
    Press(Key::Space);
    EXPECT_EQ(Service<ILevelManager>().GetActiveLevelId(), second);
}

TEST_F(MainMenu, AGamepadVisitsEveryScreenAndCancelLeadsBack) {
    using enum GamepadButton;
    Settle();
    Press(Down, ButtonSouth);
    EXPECT_TRUE(Scenes::Find("LevelSelection"));
    // The key counts fit a list that starts at the top after each return from another scene and
    // wraps at its ends: two steps down reach Settings, and two steps up reach Credits.
    Press(ButtonEast, Down, Down, ButtonSouth);
    EXPECT_TRUE(Scenes::Find("Settings"));
    EXPECT_FALSE(Scenes::Find("LevelSelection"));

    Press(ButtonEast, Up, Up, ButtonSouth);
    EXPECT_EQ(SelectedName(), "Back");
    EXPECT_EQ(TextOf("Version/Number"), Application::Version());
    Press(Right, ButtonSouth);
    EXPECT_THAT(Headless().OpenedUrls, ElementsAre(EndsWith("/store")));
    Press(ButtonEast);
    EXPECT_EQ(SelectedName(), "Credits");
    EXPECT_FALSE(Named("CreditsPanel").IsActive());

    // The credits gave the selection back to their own button, so one step down reaches the one
    // that quits.
    Press(Down, ButtonSouth);
    EXPECT_TRUE(Application::IsQuitting());
}

TEST_F(MainMenu, TheLastLevelLeadsToTheThanksAndFromThereBackHere) {
    const LevelData& last = *Service<ILevelManager>().GetLevelOrder()->Order().back();
    pilot->Enter(last.ID());
    ASSERT_TRUE(pilot->Play(ReferenceTaps(last.ID())).ReachedGoal);
    RunSeconds(3);
    // There is no level after the last one, so the same call that usually leads onward has to load
    // the closing scene and unload both the level and its end screen.
    Service<ILevelManager>().LoadNextLevel();
    Settle();
    EXPECT_TRUE(Scenes::Find("Final"));
    EXPECT_FALSE(Scenes::Find(last.Scene.Name));
    EXPECT_FALSE(Scenes::Find("LevelEnd"));

    Press(Key::Space);
    EXPECT_TRUE(Scenes::Find("MainMenu"));
    EXPECT_FALSE(Scenes::Find("Final"));
}

TEST_F(MainMenu, MashingAndResizingNeverLeavesTwoMenusOrNoSelection) {
    Click("Buttons/Levels");
    // A fixed seed makes the sequence of keys and sizes the same in every run, so a failure can be
    // repeated.
    std::minstd_rand random(7);
    for (int frame = 0; frame < 1500; ++frame) {
        // Enter is pressed only where it leads to another menu.
        const bool isInMainMenu = Scenes::Find("MainMenu") != nullptr;
        const std::array keys{Key::Escape, Key::DownArrow, Key::RightArrow, Key::UpArrow};
        const bool leadsToAMenu = SelectedName() == "Levels" || SelectedName() == "Settings";
        // Outside the main menu one of the four keys is drawn at random. Inside it, the selection
        // moves down until Enter leads to the level selection or the settings.
        VirtualPlayer::Press(!isInMainMenu ? keys[random() % keys.size()] : leadsToAMenu ? Key::Enter : Key::DownArrow);
        if (random() % 9 == 0)
            Headless().Resize({360 + random() % 900, 360 + random() % 900});
        // Just one frame passes between inputs, so keys and new sizes also arrive while scenes are
        // changing. No menu at all is allowed in between, hence at most 1.
        RunFrames();
        ASSERT_LE(!!Scenes::Find("MainMenu") + !!Scenes::Find("LevelSelection") + !!Scenes::Find("Settings"), 1);
    }
    Settle();
    // Stops the test here if nothing is selected, since the next line dereferences the selection.
    ASSERT_TRUE(Selection::Current());
    EXPECT_TRUE(Selection::Current()->IsActive());
}

} // namespace

} // namespace QuillfenGames::VeltrimPlok
