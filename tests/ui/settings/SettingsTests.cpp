/*
 * Drives the settings menu with clicks and key presses, then compares what the controls show with
 * the stored preferences, the screen and the player's name. Settle, RunFrames and RunUntil give a
 * change time to reach the controls before it is checked, while Relaunch separates what was saved
 * from what was only displayed. The online tests relaunch before they open the menu, and one of
 * them also wipes the server's database between two logins.
 */
#include "platform/canvas/controls/Slider.h"
#include "platform/canvas/controls/TextField.h"
#include "platform/host/Screen.h"
#include "playerdata/api/IPreferencesController.h"
#include "tests/online/OnlineTest.h"
#include "tests/support/MenuTest.h"

namespace QuillfenGames::VeltrimPlok {
namespace {

using namespace Testing;
using namespace testing;
using Settings = MenuTest<>;
using OnlineSettings = MenuTest<OnlineTest>;

// Looks the service up on every call, so a check after a relaunch does not rest on a reference
// taken before it.
const Preferences& Stored() {
    return Service<IPreferencesController>().GetPreferences();
}

TEST_F(Settings, PreferencesAndVolumesOutlastARestart) {
    // The map iterates by key, so GhostCategory is chosen first and Plok last, whatever the order
    // here.
    const std::map<std::string, std::string> choices{
        {"Plok", "On"}, {"GoalIndicator", "Off"}, {"GhostCategory", "Fastest 100%"}};
    Click("Buttons/Settings");
    for (const auto& [dropdown, option] : choices) {
        Choose(dropdown, option);
        EXPECT_EQ(SelectedName(), dropdown);
    }
    // The click lands mid-slider, hence the value near 0.5 below; SoundVolume is left alone and
    // stays at 1.
    Click("MusicVolume");

    Relaunch();
    EXPECT_TRUE(Stored().PlokSound);
    EXPECT_FALSE(Stored().ShowGoalIndicator);
    EXPECT_EQ(Stored().GhostMode, GhostMode::Fastest100);
    Click("Buttons/Settings");
    for (const auto& [dropdown, option] : choices)
        EXPECT_EQ(ChoiceOf(dropdown), option);
    EXPECT_NEAR(The<Slider>("MusicVolume").Value(), 0.5f, 0.01f);
    EXPECT_EQ(The<Slider>("SoundVolume").Value(), 1);
}

TEST_F(Settings, ANewLanguageRewordsEveryChoiceWithoutChangingIt) {
    Click("Buttons/Settings");
    Choose("GhostCategory", "Steps 100%");
    // Up moves from GhostCategory to Language; Escape then leaves its opened list without a
    // choice.
    Press(Key::UpArrow, Key::Enter, Key::Escape);
    EXPECT_EQ(SelectedName(), "Language");
    Press(Key::Enter, Key::DownArrow, Key::Enter);
    EXPECT_EQ(SelectedName(), "Language");
    EXPECT_EQ(ChoiceOf("Language"), "Deutsch");
    EXPECT_EQ(ChoiceOf("GhostCategory"), "Schritte 100%");
    EXPECT_EQ(TextOf("EditName/Caption"), ChoiceOf("GhostSource"));
    EXPECT_EQ(Stored().GhostMode, GhostMode::Steps100);

    Relaunch();
    EXPECT_EQ(TextOf("Buttons/Settings/Caption"), "Einstellungen");
}

TEST_F(Settings, TheDisplayChoicesDriveTheScreenAndFollowIt) {
    // Four modes make three options, as both refresh rates of 1920x1080 share one; choosing it
    // yields 144, the higher and first listed.
    Headless().DisplayModes = {{800, 600, 60}, {1280, 720, 60}, {1920, 1080, 144}, {1920, 1080, 60}};
    Click("Buttons/Settings");
    // This reference is read again after the later choices, so the menu has to stay open until
    // then.
    const Dropdown& sizes = The<Dropdown>("Resolution");
    EXPECT_THAT(sizes.Options(), ElementsAre("1280x720", "800x600", "1920x1080"));

    Choose("VSync", "Off");
    EXPECT_EQ(Screen::VSyncCount(), 0);
    Choose("Device/Window", "Exclusive full screen");
    EXPECT_EQ(Screen::Mode(), FullScreenMode::ExclusiveFullScreen);
    Choose("Resolution", "1920x1080");
    EXPECT_EQ(Screen::CurrentResolution(), (Resolution{1920, 1080, 144}));
    EXPECT_EQ(ChoiceOf("Resolution"), "1920x1080");

    Choose("Device/Window", "Windowed");
    EXPECT_EQ(Stored().FullScreenMode, FullScreenMode::Windowed);
    EXPECT_FALSE(sizes.Interactable());
    // 1000x700 is none of the display modes, yet the dropdown has to show it.
    Headless().Resize({1000, 700});
    Settle();
    EXPECT_EQ(ChoiceOf("Resolution"), "1000x700");
}

TEST_F(OnlineSettings, ThePlayModeSwapsTheNameAndTheGhostSources) {
    Relaunch();
    const std::string name = Name();
    Click("Buttons/Settings");
    Choose("GhostSource", "World record");

    Choose("PlayModeChoice", "Offline");
    EXPECT_FALSE(IsOnline());
    EXPECT_THAT(The<Dropdown>("GhostSource").Options(), ElementsAre("Party"));
    EXPECT_FALSE(The<Dropdown>("GhostSource").Interactable());
    EXPECT_EQ(TextOf("EditName/Caption"), "Party");
    EXPECT_FALSE(The<Button>("EditName").Interactable());

    Choose("PlayModeChoice", "Online");
    // The source chosen before going offline returns, although the offline list did not contain
    // it.
    EXPECT_EQ(ChoiceOf("GhostSource"), "World record");
    EXPECT_EQ(TextOf("EditName/Caption"), name);

    // A second visit registers with the play modes again.
    Press(Key::Escape);
    Click("Buttons/Settings");
    // The error is raised by hand while the server keeps running.
    Backend().OnSharedError({.Error = PlayFabErrorCode::ConnectionError});
    log.TakeErrors();
    Settle();
    EXPECT_EQ(ChoiceOf("PlayModeChoice"), "Offline");
    Press(Key::Enter);
    EXPECT_EQ(SelectedName(), "Language");
}

TEST_F(OnlineSettings, SigningInAfreshShowsTheNameOfTheNewLogin) {
    Relaunch();
    ASSERT_TRUE(Rename("Before").Success);
    server.Stop(SIGTERM);
    // SQLite's write-ahead log and shared memory file must go with the database, or old data could
    // linger. Removing a file that does not exist is no error.
    for (const char* suffix : {"", "-wal", "-shm"})
        std::filesystem::remove(server.DatabaseFile().string() + suffix);
    server.Start();
    Click("Buttons/Settings");
    Choose("PlayModeChoice", "Offline");
    Choose("PlayModeChoice", "Online");
    // The first return online ends in a dialog and leaves the offline caption; only the second
    // attempt brings a login.
    EXPECT_THAT(pilot->DismissDialogs(), ElementsAre(EndsWith("(plokerror #103)")));
    EXPECT_EQ(TextOf("EditName/Caption"), "Party");

    Choose("PlayModeChoice", "Online");
    RunUntil([] { return Backend().Available(); });
    Settle();
    // "Before" cannot match, having one capital and no digit, so this proves the name is new.
    EXPECT_THAT(Name(), MatchesRegex("[A-Z][a-z]+[A-Z][a-z]+[0-9]{1,2}"));
    EXPECT_EQ(TextOf("EditName/Caption"), Name());
    EXPECT_TRUE(The<Button>("EditName").Interactable());
}

TEST_F(OnlineSettings, ANameIsSentAsTypedUnlessBlankAndARefusalShows) {
    Relaunch();
    Click("Buttons/Settings");
    const auto submit = [&](const char* name) {
        // Typing would otherwise add to text still in the field, such as the blanks of the refused
        // first try.
        The<TextField>("NameField").SetText("");
        VirtualPlayer::Type(name);
        RunFrames();
        Press(Key::Enter);
        RunUntil([] { return The<Button>("EditName").Interactable(); });
    };

    Click("EditName");
    EXPECT_EQ(SelectedName(), "NameField");
    submit("   ");
    EXPECT_TRUE(Named("NameDialog").IsActive());
    // Braces and a non-ASCII letter show that the name is neither treated as a format string nor
    // altered on its way.
    submit("Z{0}ë");
    EXPECT_FALSE(Named("NameDialog").IsActive());
    EXPECT_EQ(TextOf("EditName/Caption"), "Z{0}ë");
    EXPECT_EQ(Name(), "Z{0}ë");
    EXPECT_NE(SelectedName(), "");

    Click("EditName");
    submit("ab");
    EXPECT_EQ(TextOf("EditName/Caption"), "[ERROR]");
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("Failed to set player name: Name must be")));
    // The refusal changes only the caption; the player keeps the earlier name.
    EXPECT_EQ(Name(), "Z{0}ë");
}

} // namespace

} // namespace QuillfenGames::VeltrimPlok
