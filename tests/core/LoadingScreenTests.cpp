/*
 * Plays the circular loading screen through showing, a resize and hiding, with the time scale at 0
 * throughout, so its animation must not depend on scaled time.
 */
#include "core/loading/LoadingScreen_CiruclarMask.h"
#include "platform/world/Template.h"
#include "tests/support/ListeningTest.h"

namespace QuillfenGames::SceneManagement {
namespace {

using LoadingScreens = Testing::ListeningTest;

TEST_F(LoadingScreens, TheCircleCoversTheScreenWithASoundAndGoesAgainEvenInAPause) {
    Headless().Resize({720, 1280});
    Time::SetScale(0);
    const Ref<LoadingScreenBase> screen = &Template<LoadingScreenBase>("LoadingScreen").Instantiate();
    const RoutineHandle showing = Routines::Start(screen->_ShowLoadingScreen());
    // Listening also runs 0.3 seconds of the show, which is not over until the further 0.2 below.
    const Stereo heard = Listen(0.3);
    EXPECT_GT(std::ranges::max(heard), 0.01f);
    EXPECT_FALSE(showing.IsDone());

    RunSeconds(0.2);
    EXPECT_TRUE(showing.IsDone());
    const UIRect& circle = Named("Circle").Get<UIRect>();
    EXPECT_NEAR(circle.Size().x, 2669.3f, 0.1f); // twice the way from [360, 0] to [0, 1280], and 10

    Headless().Resize({1280, 720});
    RunFrames();
    // From [640, 0] to [0, 720] is 963.3; twice that and 10 more is 1936.7.
    EXPECT_NEAR(circle.Size().x, 1936.7f, 0.1f);

    screen->HideLoadingScreen();
    RunSeconds(0.5);
    EXPECT_FALSE(screen);
}

} // namespace

} // namespace QuillfenGames::SceneManagement
