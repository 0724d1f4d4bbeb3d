/*
 * Exercises four feedback aids in small spawned scenes: opening web links, the frame rate display,
 * the screenshot in the bug report form, and the log console hidden behind a button. Each test
 * feeds input or frames through the fixture and then reads what came out: opened URLs, label text,
 * widget bounds, a PNG in the player folder. Time is advanced only by the tests, so frame counts
 * and pauses are exact.
 */
#include "platform/canvas/controls/LogConsole.h"
#include "platform/storage/Files.h"
#include "tests/support/InterfaceTest.h"
#include "ui/feedback/FPSDisplay.h"
#include "ui/feedback/OpenLink.h"

namespace QuillfenGames::Testing {
namespace {

using namespace VeltrimPlok;
using FeedbackAids = InterfaceTest;

TEST_F(FeedbackAids, OnlyWebLinksAreOpened) {
    Spawn("components: [OpenLink]").Get<OpenLink>().OpenBug();
    for (const char* link : {"file:///etc/passwd", "--help", "", "https://example.org/a b", "httpx://example.org"})
        Application::OpenUrl(link);
    EXPECT_THAT(Headless().OpenedUrls, testing::ElementsAre(testing::StartsWith("https://example.org/")));
    // One error for each of the five links in the loop, the empty one included.
    EXPECT_EQ(log.TakeErrors().size(), 5u);
}

TEST_F(FeedbackAids, TheFrameRateChangesEverySixtyFramesAndIgnoresFramesWithoutTime) {
    const FPSDisplay& display = Spawn("components: [FPSDisplay]").Get<FPSDisplay>();
    // 59 timed frames and 5 without time are 64 in total, yet the text stays at 0. The next timed
    // frame is the sixtieth that counts.
    RunFrames(59);
    frameTime = 0;
    RunFrames(5);
    EXPECT_EQ(display.Text(), "FPS : 0");
    frameTime = 1.0 / 60;
    RunFrames();
    EXPECT_EQ(display.Text(), "FPS : 60");
}

TEST_F(FeedbackAids, TheFormShowsTheScreenshotThatWasSaved) {
    Show(R"(
  - use: Button
    onClick: [{on: Picture, call: Screenshot.TakeScreenshot}, {on: Form, call: FeedbackForm.OpenFeedbackForm}]
  - name: Form
    active: false
    components: [UIRect: {size: 320}, FeedbackForm: {screenshot: Picture, screenshotFrameFitter: Picture}]
    children: [{name: Picture, components: [Image, AspectRatioFitter, Screenshot]}]
)");
    Click("Button");
    // The form is 320 wide and the screenshot has the 16:9 shape of the screen: 320 * 9 / 16 =
    // 180.
    EXPECT_NEAR(BoundsOf("Picture").height, 180, 0.01f);
    Headless().Resize({640, 360});
    RunFrames();
    Click("Button");
    EXPECT_EQ(Bitmap::FromPng(Files::Read(playerFolder.Path() / "bugreport.png")).Width, 640);
}

TEST_F(FeedbackAids, FiveQuickClicksBringUpTheLog) {
    Show("  - {use: Button, name: Secret, components: [SecretButton_ToggleLogConsole]}");
    for (int click = 0; click < 9; ++click) {
        EXPECT_FALSE(Named("Popup").IsActive());
        Click("Secret");
        // The longer pause after the fourth click breaks the series, so counting starts over and
        // the popup appears only after the ninth click, the fifth of the new series.
        RunSeconds(click == 3 ? 0.6 : 0.3);
    }
    Log::Warning("Mind the gap");
    Click("Popup");
    EXPECT_THAT(The<Label>("Window/Lines").Text(), testing::HasSubstr("Warning: Mind the gap"));
    Press(Key::Escape);
    EXPECT_FALSE(LogConsole::Instance()->IsWindowShown());
}

} // namespace

} // namespace QuillfenGames::Testing
