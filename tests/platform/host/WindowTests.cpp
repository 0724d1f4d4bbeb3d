/*
 * Opens SDL windows under different video drivers, chosen through environment variables, and
 * checks the errors, sizes and events that come of it; a headless window serves for the language
 * numbers. The variables belong to the whole process, so each test that opens an SDL window sets
 * the driver it needs first.
 */
#include "platform/host/Application.h"
#include "platform/host/HeadlessWindow.h"
#include "platform/host/SdlWindow.h"
#include "platform/input/Input.h"

#include <SDL.h>
#include <gmock/gmock.h>

namespace QuillfenGames::Testing {
namespace {

TEST(WindowOnScreen, MissingDisplayOrGlIsToldInOneSentence) {
    const auto open = [] { SdlWindow window("Test"); };

    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "SDL_VIDEODRIVER"})
        unsetenv(variable);
    // Catches whatever would be printed beside the exception.
    testing::internal::CaptureStderr();
    EXPECT_THAT(open, testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("no display")));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "the sentence must stand alone";

    // Names a driver outright while DISPLAY is still unset, which must end in the same message as
    // finding no driver.
    setenv("SDL_VIDEODRIVER", "x11", 1);
    EXPECT_THAT(open, testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("no display")));

    // This driver has a display but no GL, so opening gets further and fails for the other reason.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    EXPECT_THAT(open, testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("needs OpenGL ES 3.0")));
}

TEST(WindowOnScreen, FollowsResizingAndReportsInputAndClosing) {
    Input input;
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    SdlWindow window("Test");
    EXPECT_EQ(window.Size(), glm::ivec2(1024, 576)) << "the 16:9 of 1280x720, inside the offscreen display's 1024x768";

    window.SetResolution({400, 800});
    // The new size is checked after the events are polled; true means that the window stays open.
    EXPECT_TRUE(window.PollEvents());
    EXPECT_EQ(window.Size(), glm::ivec2(400, 800));
    EXPECT_EQ(window.Orientation(), ScreenOrientation::Portrait);

    // SDL counts y from the top. The middle of the pixel is 99.5 below the top, so 800 - 99.5 =
    // 700.5 from the bottom.
    SDL_Event motion{.motion = {.type = SDL_MOUSEMOTION, .x = 10, .y = 99}};
    SDL_PushEvent(&motion);
    window.PollEvents();
    // Polling passes the motion on, and the position is read after this update has taken it in.
    input.Update();
    EXPECT_EQ(Input::MousePosition(), Vec2(10.5, 700.5));

    SDL_Event quit{.type = SDL_QUIT};
    SDL_PushEvent(&quit);
    EXPECT_FALSE(window.PollEvents());
}

TEST(Window, FirstOneKeepsItsShapeInsideTheUsableAreaUprightOnAnUprightDisplay) {
    // Pairs of usable area and expected size. A height of 570 gives 570 * 16 / 9 = 1013.3, cut to
    // 1013. An upright area swaps the sides: 1000 * 9 / 16 = 562.5, cut to 562. The area of 400 x
    // 300 is taken whole, and one of zero gives the full 1280 x 720.
    const std::pair<glm::ivec2, glm::ivec2> cases[] = {
        {{2560, 1400}, {1280, 720}}, {{1280, 720}, {1280, 720}}, {{1024, 600}, {1024, 576}},
        {{1280, 570}, {1013, 570}},  {{720, 1280}, {720, 1280}}, {{600, 1000}, {562, 1000}},
        {{1080, 1900}, {720, 1280}}, {{400, 300}, {400, 300}},   {{0, 0}, {1280, 720}},
    };
    for (const auto& [usable, size] : cases)
        EXPECT_EQ(SdlWindow::StartSizeWithin(usable), size) << usable.x << "x" << usable.y;
}

TEST(Application, NumbersTheSystemLanguage) {
    HeadlessWindow window;
    const Application application(window, {});
    // The country matters for zh, which has 6 alone and 41 with HK; de_AT counts as de.
    const std::map<std::string, int> numbers{{"de_AT", 15}, {"en", 10}, {"uk_UA", 38}, {"nb_NO", 26},
                                             {"zh_HK", 41}, {"zh", 6},  {"cy_GB", 43}, {"", 43}};
    for (const auto& [locale, number] : numbers) {
        window.Language = locale;
        EXPECT_EQ(Application::SystemLanguage(), number) << locale;
    }
}

} // namespace
} // namespace QuillfenGames::Testing
