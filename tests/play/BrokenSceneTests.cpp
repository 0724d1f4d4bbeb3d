/*
 * Plants one fault in the game's data, a scene with an unknown component or a scene that is
 * missing, and checks how the game ends. Each test follows the fault along the same path: into the
 * log, into the errors shown to the player, and out as exit status 1.
 */
#include "tests/support/MenuTest.h"

namespace QuillfenGames::VeltrimPlok {
namespace {

using namespace Testing;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

/// The shipped game with its settings screen broken, as a faulty build or a damaged installation would have it.
class BrokenSettings : public MenuTest<> {
protected:
    BrokenSettings() { AddData("scenes/Settings.yaml", "components: [NoSuchComponent]"); }
};

TEST_F(BrokenSettings, EndTheGameWithTheirFaultShownInsteadOfABlankScreen) {
    Click("Buttons/Settings");
    EXPECT_THAT(log.TakeErrors(), ElementsAre("scenes/Settings.yaml:1: unknown component 'NoSuchComponent'"));
    EXPECT_FALSE(Scenes::Find("MainMenu")) << "the menu had gone before the settings failed";
    EXPECT_THAT(Headless().ShownErrors,
                ElementsAre(HasSubstr("scenes/Settings.yaml:1: unknown component 'NoSuchComponent'")));
    // Fatal if it fails, since Run below would otherwise go on with a game that has no reason to
    // end.
    ASSERT_TRUE(Application::IsQuitting());
    EXPECT_EQ(engine->Run(), 1) << "the frame loop ends at once, with a failing exit status";
}

using BrokenStartUp = EngineTest;

TEST_F(BrokenStartUp, AMenuMissingAtStartUpIsShownAndTheGameQuitsWithoutAFrame) {
    AddData("loaders/FromStartUp.yaml", "{_loadAdditively: true, _scenesToLoadAdditively: [Missing]}");
    EXPECT_EQ(Game::Run(*engine), 1);
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("scenes/Missing.yaml: no such data file")));
    EXPECT_THAT(Headless().ShownErrors, ElementsAre(HasSubstr("scenes/Missing.yaml: no such data file")));
    EXPECT_EQ(Time::FrameCount(), 0);
}

TEST_F(BrokenStartUp, AMenuThatCannotBeLoadedAtStartUpIsShownAndTheGameQuits) {
    AddData("scenes/MainMenu.yaml", "components: [NoSuchComponent]");
    Game::Begin();
    // The fault may take some frames to come to light, so they run until the game asks to quit.
    RunUntil([] { return Application::IsQuitting(); });
    EXPECT_EQ(engine->Run(), 1);
    // Other errors may be logged beside this one, but only one may be shown.
    EXPECT_THAT(log.TakeErrors(), Contains("scenes/MainMenu.yaml:1: unknown component 'NoSuchComponent'"));
    EXPECT_THAT(Headless().ShownErrors,
                ElementsAre(HasSubstr("scenes/MainMenu.yaml:1: unknown component 'NoSuchComponent'")));
}

} // namespace
} // namespace QuillfenGames::VeltrimPlok
