/*
 * Plays the game from screen to screen with device events, first inside this process and then as a
 * separate program on a virtual X display. The in-process tests wait for a scene or a level, send
 * input, run a few frames and look at the scene objects. The last test first plays the first level
 * here to learn where things appear on the screen. It then starts an X server and the built game
 * as child processes, steers by pixels and log lines, and restarts the game on the same home
 * folder to see what was kept.
 */
#include "core/api/SceneLoader.h"
#include "gameplay/api/IPlayerManager.h"
#include "gameplay/movement/PlokerMovement.h"
#include "platform/audio/Audio.h"
#include "platform/canvas/Label.h"
#include "platform/canvas/controls/TextField.h"
#include "platform/canvas/controls/Toggle.h"
#include "platform/graphics/Camera.h"
#include "runs/api/RunCounters.h"
#include "tests/support/GameTest.h"
#include "ui/leaderboard/LeaderboardEntry.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <deque>
#include <fstream>
#include <random>
#include <regex>
#include <thread>

namespace QuillfenGames::VeltrimPlok {
namespace {

using namespace Testing;
using namespace testing;

/// Goes through the screens as a player does, with nothing but device events.
class ScreenFlow : public GameTest<> {
protected:
    // The size is set before the game starts, so that fixed points such as {640, 300} fall where
    // the tests expect them.
    void SetUp() override {
        Headless().Resize({1280, 720});
        GameTest::SetUp();
    }

    // Finding the scene is not enough, as it may be there while loading still goes on. The further
    // half second lets the new screen settle before it gets input.
    void AwaitScene(const std::string& name) {
        RunUntil([&] { return Scenes::Find(name) && !SceneManagement::SceneLoadingInfo::IsLoading(); });
        RunSeconds(0.5);
    }

    // A failed assertion leaves only this method, so a caller that must not go on wraps the call
    // in ASSERT_NO_FATAL_FAILURE.
    void Finish(const Taps& taps, const std::function<void()>& tap = {}) {
        ASSERT_TRUE(pilot->Play(taps, tap).ReachedGoal);
        AwaitScene("LevelEnd");
    }

    // The comma fold keeps the order of the arguments: Press(Key::Space, Key::R) is one key after
    // the other with five frames after each, not two keys held together.
    template <class... Controls>
    void Press(Controls... controls) {
        ((VirtualPlayer::Press(controls), RunFrames(5)), ...);
    }

    static int Steps() { return Service<ILevelStepCountController>().StepCount(); }
    static bool IsPaused() { return Time::Scale() == 0; }
    static std::string Text(std::string_view path) { return Named(path).Get<Label>().Text(); }

    /// The names on the leaderboard; the highlighted row has a star.
    static std::vector<std::string> Rows() {
        // A row counts as highlighted when its image has less than full blue, so a plain row must
        // stay white or another colour with blue at 1. The rows come in the order of FindAll,
        // which need not be their rank.
        std::vector<std::string> rows;
        for (const auto* row : Scenes::FindAll<LeaderboardEntry>()) {
            const bool isHighlighted = row->Object().Get<Image>().Color().b < 1;
            rows.push_back(row->Object().Child(1).Get<Label>().Text() + (isHighlighted ? "*" : ""));
        }
        return rows;
    }

    /// Each tap comes when the free end points at the goal, in the first level.
    const Taps FourTaps{94, 132, 170, 208};
};

// Runs with the name of one device as its parameter. The helpers below turn each action into that
// device's events, so that the test itself reads the same for all four.
class Journey : public ScreenFlow, public WithParamInterface<std::string> {
protected:
    static bool Uses(std::string_view device) { return GetParam() == device; }
    static bool UsesPointer() { return Uses("Mouse") || Uses("Touch"); }

    // The point matters to mouse and touch only. A key or a pad button acts on whatever is
    // selected, so the selection has to be on the target beforehand.
    static void PressTheButton(Vec2 point) {
        if (Uses("Keyboard"))
            VirtualPlayer::Press(Key::Space);
        else if (Uses("Gamepad"))
            VirtualPlayer::Press(GamepadButton::ButtonSouth);
        else if (Uses("Mouse"))
            VirtualPlayer::Click(point);
        else
            VirtualPlayer::Tap(point);
    }
    static void Step() { PressTheButton({640, 300}); }

    void Move(MoveDirection direction) {
        using enum MoveDirection;
        // For keyboard and gamepad only: a pointer has no arrows, and any device but the keyboard
        // would get the pad's button here.
        static const std::map<MoveDirection, std::pair<Key, GamepadButton>> controls{
            {Up, {Key::UpArrow, GamepadButton::Up}},
            {Down, {Key::DownArrow, GamepadButton::Down}},
            {Left, {Key::LeftArrow, GamepadButton::Left}},
            {Right, {Key::RightArrow, GamepadButton::Right}}};
        Uses("Keyboard") ? Press(controls.at(direction).first) : Press(controls.at(direction).second);
    }

    /// By the shortest way that the arrows offer.
    void NavigateTo(const SceneObject& target) {
        using enum MoveDirection;
        ASSERT_TRUE(Selection::Current() && Selection::Current()->IsActive()) << "The selection is lost.";
        // A breadth-first search over the neighbours of the controls, where each entry holds a
        // control and the arrows that lead to it. Shorter ways stand before longer ones, so the
        // first entry at the target is a shortest way.
        std::deque<std::pair<Selectable*, std::vector<MoveDirection>>> ways{
            {Selection::Current()->Find<Selectable>(), {}}};
        for (; &ways.front().first->Object() != &target; ways.pop_front()) {
            const auto [control, way] = ways.front();
            // Visited controls are not remembered, so each further arrow makes the queue four
            // times as long. The limit keeps that in bounds: ways of six arrows are still
            // extended, so a target up to seven arrows away is found.
            ASSERT_LT(way.size(), 7) << "No way leads to " << target.Name();
            for (const MoveDirection direction : {Up, Down, Left, Right}) {
                Selectable* neighbour = control->Neighbour(direction);
                // Where an arrow leads nowhere, the control itself is queued again, which keeps
                // the queue from running empty. Such a way is longer than one without the idle
                // arrow, so it does not win.
                ways.emplace_back(neighbour ? neighbour : control, way).second.push_back(direction);
            }
        }
        // So far the search has only read the links; now the arrows are really pressed. The check
        // after them shows that the selection moved as the links promised.
        for (const MoveDirection direction : ways.front().second)
            Move(direction);
        ASSERT_EQ(Selection::Current(), &target);
    }

    /// Reaches a control and presses it in the next frame.
    void Choose(std::string_view path) {
        SceneObject& control = Named(path);
        if (!UsesPointer())
            NavigateTo(control);
        PressTheButton(control.Get<UIRect>().WorldBounds().Center());
    }

    // Pointers use the button on the screen, while the keyboard and the gamepad have a key of
    // their own and need no selection for it.
    void Pause() {
        if (UsesPointer())
            Choose("PauseButton");
        else
            Uses("Keyboard") ? VirtualPlayer::Press(Key::Escape) : VirtualPlayer::Press(GamepadButton::Start);
        RunFrames(5);
    }

    /// A pause holds the level's clock, so the taps of a run come that many frames later.
    Taps Delayed(Taps taps) const {
        // Frames passed in the level, less those its clock has counted. At frame 45, with the
        // clock 35 frames past loadedAt, 10 were held, and a tap due at 94 moves to 104. Rounding
        // takes away the small error of the division.
        const int held = pilot->Frame() - static_cast<int>(std::lround((Time::Now() - loadedAt) / frameTime));
        for (int& tap : taps)
            tap += held;
        return taps;
    }

    // Game time at the start of the level. It must be set right after AwaitLevel and before any
    // pause, or Delayed counts the wrong number of held frames.
    double loadedAt = 0;
};

TEST_P(Journey, OneDeviceAloneLeadsThroughTheGame) {
    RunSeconds(1);
    Choose("MainMenu/Play");
    pilot->AwaitLevel();
    loadedAt = Time::Now();
    pilot->AwaitFrame(30);
    EXPECT_THAT(Text("Hint/Words"), HasSubstr(Uses("Keyboard")  ? "Space"
                                              : Uses("Gamepad") ? "button"
                                              : Uses("Mouse")   ? "Click"
                                                                : "Tap"));

    // The pause comes at frame 30, well before the first tap at 94, so the whole run can still be
    // played afterwards, only later.
    Pause();
    EXPECT_TRUE(IsPaused());
    Choose("Resume");
    RunFrames(5);
    EXPECT_FALSE(IsPaused());
    // The press that chose Resume must not reach the level as a step, and no control may stay
    // selected to catch the presses of the run.
    EXPECT_EQ(Steps(), 0);
    EXPECT_EQ(Selection::Current(), nullptr);

    ASSERT_NO_FATAL_FAILURE(Finish(Delayed(FourTaps), Step));
    // A gamepad cannot type, so its player keeps the offered name. The others type a letter
    // outside ASCII, which has to survive the field, the leaderboard and the opponent's label.
    const std::string name = Uses("Gamepad") ? "Player" : "Zoë";
    if (!Uses("Gamepad")) {
        // A pointer has to press the field, while for the keyboard it is enough to select it
        // before typing.
        UsesPointer() ? Choose("NameField") : NavigateTo(Named("NameField"));
        RunFrames(2);
        VirtualPlayer::Type(name);
        RunFrames(2);
    }
    Choose("ConfirmName");
    RunFrames(5);
    EXPECT_THAT(Rows(), ElementsAre(name + "*"));

    Choose("Retry");
    pilot->AwaitLevel();
    pilot->AwaitFrame(30);
    // The run just finished is now the opponent, under the name entered for it. The ghost's
    // distance below shows that the recorded run is really played back.
    EXPECT_EQ(Text("Opponent/Name"), name);
    const Vec2 ghostAtStart = Named("Ghost").Position();
    Step();
    RunSeconds(1.5);
    EXPECT_GT(glm::distance(Named("Ghost").Position(), ghostAtStart), 3);

    Pause();
    Choose("Leave");
    AwaitScene("LevelSelection");
    // The level was left out of a pause, so the time scale must have been set back on the way, or
    // the menus would stand still.
    EXPECT_FALSE(IsPaused());
    Choose("MenuHeader/Back");
    AwaitScene("MainMenu");
    Choose("MainMenu/Settings");
    AwaitScene("Settings");
    Choose("MusicVolume");
    // For a pointer, the press at the middle of the slider has already set a lower value. With
    // arrows the slider is only selected and pressed, so one step to the left must lower it.
    UsesPointer() ? RunFrames(2) : Move(MoveDirection::Left);
    const float volume = Audio::MusicVolume();
    EXPECT_LT(volume, 1);

    // Both the setting and the progress must come back from what was saved; Continue is there only
    // for a player who has some.
    Relaunch();
    EXPECT_EQ(Audio::MusicVolume(), volume);
    EXPECT_TRUE(Named("Continue").IsActive());
}

// The device's name becomes the end of the test's name, so a failure tells which device it was.
INSTANTIATE_TEST_SUITE_P(With, Journey, Values("Keyboard", "Mouse", "Touch", "Gamepad"),
                         [](const auto& device) { return device.param; });

TEST_F(ScreenFlow, SpaceAloneLeadsIntoTheNextLevelAndEscapeToTheLevels) {
    auto& levels = Service<ILevelManager>();
    pilot->Enter(1);
    Finish(FourTaps);
    // The first press confirms the offered name, the second takes the selected button, which leads
    // to the next level.
    Press(Key::Space, Key::Space);
    pilot->AwaitLevel();
    EXPECT_EQ(levels.GetActiveLevelId(), levels.GetLevelOrder()->GetNextLevel(1)->ID());

    pilot->Enter(1);
    Finish(FourTaps);
    Press(Key::Escape);
    // Two finished runs, of which the later one is highlighted. Their order is left open, since
    // both were played with the same taps.
    EXPECT_THAT(Rows(), UnorderedElementsAre("Player", "Player*"));
    const std::string category = Text("RunCard/Category");
    Press(Key::E);
    EXPECT_NE(Text("RunCard/Category"), category);
    Press(Key::Escape);
    AwaitScene("LevelSelection");
    EXPECT_FALSE(Scenes::Find("LevelEnd") || Scenes::FindWithTag("LevelRoot"));
}

TEST_F(ScreenFlow, KeysInALevelHideTheGhostPauseReportAndRestart) {
    pilot->Enter(1);
    Finish(FourTaps);
    // Confirms the name, then retries, so that the level now has a ghost to hide.
    Press(Key::Space, Key::R);
    pilot->AwaitLevel();
    pilot->AwaitFrame(30);
    // The ghost is shown at first, so the first press hides it and the second brings it back.
    for (const bool isShown : {false, true}) {
        Press(Key::G);
        EXPECT_EQ(Named("Ghost/Figure").IsActive(), isShown);
    }

    // Escape also closes what F1 opened. Whichever pair is used, the game has to be paused in
    // between, and running with nothing selected afterwards.
    for (const auto& [open, close] :
         {std::pair(Key::Escape, Key::Escape), {Key::F1, Key::F1}, {Key::F1, Key::Escape}}) {
        Press(open);
        EXPECT_TRUE(IsPaused());
        Press(close);
        EXPECT_FALSE(IsPaused());
        EXPECT_EQ(Selection::Current(), nullptr);
    }
    EXPECT_TRUE(std::filesystem::exists(playerFolder.Path() / "bugreport.png"));

    // One step, a pause, then a restart out of the pause: the new attempt must neither stay paused
    // nor keep the step.
    Press(Key::Space, Key::Escape, Key::R);
    pilot->AwaitLevel();
    pilot->AwaitFrame(30);
    EXPECT_FALSE(IsPaused());
    EXPECT_EQ(Steps(), 0);
}

TEST_F(ScreenFlow, MashingAndResizingDuringSceneChangesBreakNothing) {
    constexpr std::array keys{Key::Space, Key::Enter, Key::Escape, Key::R, Key::G, Key::E, Key::LeftArrow};
    constexpr std::array<Vec2, 4> sizes{{{1280, 720}, {360, 640}, {900, 900}, {2560, 1440}}};
    // A fixed seed gives the same keys, clicks and sizes in every run, so a failure can be
    // repeated.
    std::minstd_rand random(7);
    const auto mash = [&](int frames) {
        // The main menu is left alone, since mashing there would rightly quit the game.
        for (int frame = 0; frame < frames && !Scenes::Find("MainMenu"); ++frame) {
            VirtualPlayer::Press(keys[random() % keys.size()]);
            if (random() % 3 == 0)
                VirtualPlayer::Click({random() % 1280, random() % 720});
            if (random() % 10 == 0)
                Headless().Resize(sizes[random() % sizes.size()]);
            RunFrames();
        }
    };

    for (int round = 0; round < 12; ++round) {
        SCOPED_TRACE(round);
        pilot->Enter(1);
        ASSERT_TRUE(pilot->Play(FourTaps).ReachedGoal);
        // From 100 frames in the first round to 320 in the last, so that the mashing stops at a
        // different point each time.
        mash(100 + 20 * round);
        // Gives a scene change still under way the time to end. After that exactly one screen may
        // be left: none would be a dead end, two would lie over each other.
        RunSeconds(3);
        const int screens = (Scenes::FindWithTag("LevelRoot") != nullptr) +
                            (Scenes::Find("LevelSelection") != nullptr) + (Scenes::Find("MainMenu") != nullptr);
        EXPECT_EQ(screens, 1);
    }
}

/// A program of its own, ended with the test.
class Process {
public:
    Process() = default;
    // A copy would hold the same process id, and the first of the two to go would end the other's
    // program.
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process() { Stop(); }

    // Returns in the parent as soon as the child exists, not when its program is ready. A program
    // still running from an earlier call is ended first.
    void Start(const std::vector<std::string>& words, const std::vector<std::string>& environment,
               const std::filesystem::path& output) {
        Stop();
        // Zero in the child, which goes on below; the child's id in the parent; -1 if no child
        // could be made, which the other methods treat as no process.
        _id = fork();
        if (_id != 0)
            return;
        // Covers a test that crashes or is killed: its destructors do not run then, and the child
        // would live on.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        // Appends, so a second start adds to the log of the first. Whoever reads the log has to
        // remember where the new part begins.
        const int file = open(output.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
        dup2(file, STDOUT_FILENO);
        dup2(file, STDERR_FILENO);
        // putenv keeps the pointer it is given, so each setting needs a copy that stays. The rest
        // of the environment is inherited.
        for (const std::string& setting : environment)
            putenv(strdup(setting.c_str()));
        std::vector<char*> arguments;
        arguments.reserve(words.size() + 1);
        for (const std::string& word : words)
            arguments.push_back(strdup(word.c_str()));
        // execvp finds the end of the arguments by this null pointer.
        arguments.push_back(nullptr);
        execvp(arguments[0], arguments.data());
        // Reached only if the program could not be started. _exit skips the exit handlers and
        // buffered output that the child copied from the test; 127 is the shell's status for a
        // command not found.
        _exit(127);
    }

    // waitpid gives 0 while the child runs. Once it has ended, the first call collects it and
    // gives its id, later ones give -1, and both count as not running.
    bool IsRunning() { return _id > 0 && waitpid(_id, nullptr, WNOHANG) == 0; }

    /// Asks it to end, as closing its window would, and waits.
    void Stop() {
        // Must stay before kill, for which 0 means the own process group and -1 every process that
        // may be signalled.
        if (_id <= 0)
            return;
        kill(_id, SIGTERM);
        // 500 waits of 10 ms leave the program about five seconds to save and end by itself before
        // it is killed.
        for (int waited = 0; waited < 500 && waitpid(_id, nullptr, WNOHANG) == 0; ++waited)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        kill(_id, SIGKILL);
        waitpid(_id, nullptr, 0);
        // Makes a second Stop, such as the destructor's, do nothing.
        _id = 0;
    }

private:
    pid_t _id = 0;
};

/// The few calls of the X client libraries that a player's hands and eyes need, found when the test runs, so that the
/// tests need no X headers or libraries to build.
class XDisplay {
public:
    // Has to be true before an XDisplay is made, as the function pointers stay null without the
    // libraries.
    static bool IsAvailable() { return Libraries().Pixels && Libraries().Keys; }

    // A server just started may not accept connections yet, so this tries for about five seconds.
    // If it throws, the destructor does not run, and CloseDisplay gets no null display.
    explicit XDisplay(const std::string& name) {
        for (int tries = 0; tries < 500 && !_display; ++tries) {
            _display = Libraries().OpenDisplay(name.c_str());
            if (!_display)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        if (!_display)
            throw std::runtime_error("The display " + name + " did not open.");
    }
    XDisplay(const XDisplay&) = delete;
    XDisplay& operator=(const XDisplay&) = delete;
    ~XDisplay() { Libraries().CloseDisplay(_display); }

    /// Colours from the top left, row by row.
    std::vector<Color> Grab(int x, int y, int width, int height) const {
        // Reads from the root window, so x and y are screen coordinates. ~0UL asks for all bit
        // planes, and 2 is ZPixmap, which holds whole pixels. The area must lie within the screen.
        Image* image = Libraries().GetImage(_display, Libraries().Root(_display), x, y, width, height, ~0UL, 2);
        std::vector<Color> colors;
        for (int row = 0; row < height; ++row)
            for (int column = 0; column < width; ++column) {
                const unsigned long pixel = image->Functions.GetPixel(image, column, row);
                // Takes the pixel as eight bits each of red, green and blue, as on a screen of
                // depth 24: 0xFF8000 gives 1, about 0.5 and 0.
                colors.push_back(
                    Color{((pixel >> 16) & 255) / 255.f, ((pixel >> 8) & 255) / 255.f, (pixel & 255) / 255.f, 1.f});
            }
        image->Functions.Destroy(image);
        return colors;
    }
    Color At(int x, int y) const { return Grab(x, y, 1, 1)[0]; }

    /// By the names of X key symbols: "space", "Escape", "Left", "a".
    void Press(const std::string& key) const {
        // Only the key itself is pressed, without Shift, so letters arrive in lower case.
        const unsigned code = Libraries().KeysymToKeycode(_display, Libraries().StringToKeysym(key.c_str()));
        Libraries().FakeKey(_display, code, 1, 0);
        // Xlib collects requests, so without the flush the press might not leave before the
        // release. Holding the key for 20 ms spans more than one frame at 60 a second, so a game
        // that looks once a frame sees it down.
        Libraries().Flush(_display);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        Libraries().FakeKey(_display, code, 0, 0);
        Libraries().Flush(_display);
    }

private:
    /// The stable beginning of the library's image record.
    struct Image {
        // The library makes this record, and the code reads it by position. The fields must keep
        // the order and types of XImage up to the last one used; those after it can be left out.
        int Width, Height, XOffset, Format;
        char* Data;
        int ByteOrder, BitmapUnit, BitmapBitOrder, BitmapPad, Depth, BytesPerLine, BitsPerPixel;
        unsigned long RedMask, GreenMask, BlueMask;
        void* ObjectData;
        struct {
            void* Create;
            int (*Destroy)(Image*);
            unsigned long (*GetPixel)(Image*, int, int);
        } Functions;
    };

    struct Calls {
        // These are the names of the run-time libraries, which exist without any development
        // package. If either is missing, no function is looked up.
        Calls() {
            Pixels = dlopen("libX11.so.6", RTLD_NOW);
            Keys = dlopen("libXtst.so.6", RTLD_NOW);
            if (!Pixels || !Keys)
                return;
            Find(Pixels, "XOpenDisplay", OpenDisplay);
            Find(Pixels, "XCloseDisplay", CloseDisplay);
            Find(Pixels, "XDefaultRootWindow", Root);
            Find(Pixels, "XGetImage", GetImage);
            Find(Pixels, "XStringToKeysym", StringToKeysym);
            Find(Pixels, "XKeysymToKeycode", KeysymToKeycode);
            Find(Pixels, "XFlush", Flush);
            Find(Keys, "XTestFakeKeyEvent", FakeKey);
        }
        // The type comes from the field that is passed in, so the cast always fits the field.
        // Whether that type matches the real function is not checked anywhere.
        template <class Function>
        static void Find(void* library, const char* name, Function*& function) {
            function = reinterpret_cast<Function*>(dlsym(library, name));
        }

        void *Pixels = nullptr, *Keys = nullptr;
        // Written by hand after the C declarations, with the display as a plain pointer and
        // windows and key symbols as unsigned long. A wrong type here would compile and fail only
        // when called.
        void* (*OpenDisplay)(const char*) = nullptr;
        int (*CloseDisplay)(void*) = nullptr;
        unsigned long (*Root)(void*) = nullptr;
        Image* (*GetImage)(void*, unsigned long, int, int, unsigned, unsigned, unsigned long, int) = nullptr;
        unsigned long (*StringToKeysym)(const char*) = nullptr;
        unsigned char (*KeysymToKeycode)(void*, unsigned long) = nullptr;
        int (*Flush)(void*) = nullptr;
        int (*FakeKey)(void*, unsigned, int, unsigned long) = nullptr;
    };
    // Loaded once, at the first use, and kept until the process ends.
    static const Calls& Libraries() {
        static const Calls calls;
        return calls;
    }

    void* _display = nullptr;
};

// Tries the folders of PATH in turn: with "/usr/bin:/bin" first /usr/bin/Xvfb, then /bin/Xvfb.
// Without a PATH the answer is no.
bool IsOnPath(const std::string& program) {
    std::istringstream folders(std::getenv("PATH") ? std::getenv("PATH") : "");
    for (std::string folder; std::getline(folders, folder, ':');)
        if (access((std::filesystem::path(folder) / program).c_str(), X_OK) == 0)
            return true;
    return false;
}

// The mean of all three channels over all pixels, from 0 to 1: one white and one black pixel give
// 3 / 6 = 0.5. The list must not be empty, as the sum is divided by its size.
float Brightness(const std::vector<Color>& colors) {
    float sum = 0;
    for (const Color& color : colors)
        sum += color.r + color.g + color.b;
    return sum / (3.f * static_cast<float>(colors.size()));
}

// The darkest channel decides, so a bright but coloured pixel does not count. From 240 of 255
// upwards a channel is bright enough.
bool IsWhite(Color color) {
    return std::min({color.r, color.g, color.b}) > 0.94f;
}

/// What the real game shows at 1280x720, as the game in this process finds it.
struct Landmarks {
    // All in pixels from the top left, as X counts them, while the game counts y from the bottom.
    Vec2 Pivot, FreeEnd;
    Rect FirstRow;
};

/// The released game in a virtual X display, worked with key presses as a player would.
class RealGameOnScreen : public ScreenFlow {
protected:
    // The same size as in ScreenFlow::SetUp, so points found in this process hold on the virtual
    // screen without scaling.
    static constexpr int Width = 1280, Height = 720;

    void SetUp() override {
        // Comes before the base's SetUp, so a machine without these programs does not start the
        // game at all. A skip here also keeps the test's body from running.
        if (!XDisplay::IsAvailable() || !IsOnPath("Xvfb"))
            GTEST_SKIP() << "Xvfb and the X client libraries are needed.";
        ScreenFlow::SetUp();
    }

    /// Plays the first level here, where every frame can be seen, to learn where to look on the real screen.
    Landmarks Survey() {
        Landmarks found;
        pilot->Enter(1);
        const auto& movement = Scenes::FindWithTag("Player")->Get<PlokerMovement>();
        const auto onScreen = [](Vec2 world) {
            const Vec2 point = Camera::Main()->WorldToScreenPoint(world);
            return Vec2(point.x, Height - point.y);
        };
        // The end that is not the current pivot. It is asked for anew each time, as the ends swap
        // roles in the course of a run.
        const auto freeEnd = [&] {
            return onScreen(movement.Pivot0() == movement.CurrentPivot() ? movement.Pivot1()->Position()
                                                                         : movement.Pivot0()->Position());
        };
        // Two looks one frame apart, at frames 92 and 93, give the angle the free end turns per
        // frame. Two such steps from 93 lead to frame 95, just after the first tap at 94.
        pilot->AwaitFrame(FourTaps[0] - 2);
        const Vec2 before = freeEnd();
        pilot->AwaitFrame(FourTaps[0] - 1);
        found.Pivot = onScreen(movement.CurrentPivot()->Position());
        // The end is seen as it comes, and the press acts a frame later: so look a little ahead.
        const Vec2 now = freeEnd();
        // If the angle jumps from pi to -pi between the looks, the step is off by a full turn.
        // Twice that is two full turns, which leave the rotated point where it belongs.
        const float step = Angle(now - found.Pivot) - Angle(before - found.Pivot);
        found.FreeEnd = found.Pivot + Rotate(now - found.Pivot, 2 * step);
        Finish(FourTaps);
        // Confirms the name, after which the leaderboard has the new row to measure.
        Press(Key::Space);
        const Rect row = Scenes::FindAll<LeaderboardEntry>().at(0)->Object().Get<UIRect>().WorldBounds();
        // The upper edge is the larger y in the game and the smaller one in X: a row from 400 to
        // 440 starts at 720 - 440 = 280.
        found.FirstRow = Rect{row.x, Height - row.Max().y, row.width, row.height};
        return found;
    }

    static float Angle(Vec2 direction) { return std::atan2(direction.y, direction.x); }
    static Vec2 Rotate(Vec2 vector, float radians) {
        return {vector.x * std::cos(radians) - vector.y * std::sin(radians),
                vector.x * std::sin(radians) + vector.y * std::cos(radians)};
    }

    /// The server takes the first display that no other server holds and writes its number down. A lock file in this
    /// /tmp is not enough to go by: a server whose /tmp is another one's, in a container or a service of its own, holds
    /// its display's socket all the same, and a test that took that display would steer the other server's screen.
    void StartDisplay() {
        int ends[2];
        if (pipe(ends) != 0)
            throw std::runtime_error("No pipe for the display's number.");
        // The server needs only the writing end, so the reading end is closed when its program
        // starts. The writing end has to stay inheritable.
        fcntl(ends[0], F_SETFD, FD_CLOEXEC);
        _server.Start({"Xvfb", "-displayfd", std::to_string(ends[1]), "-screen", "0",
                       fmt::format("{}x{}x24", Width, Height), "-nolisten", "tcp"},
                      {}, _home.Path() / "display.log");
        // While this process held a writing end too, the pipe would not report its end if the
        // server died, and the loop below would sit out its whole wait.
        close(ends[1]);
        std::string number;
        pollfd waiting{ends[0], POLLIN, 0};
        // Reads up to the line break and waits at most 30 seconds for each character: "99" and a
        // line break become display ":99". A timeout or a closed pipe ends the loop too, and then
        // the number is empty.
        for (char digit = 0; poll(&waiting, 1, 30000) == 1 && read(ends[0], &digit, 1) == 1 && digit != '\n';)
            number += digit;
        close(ends[0]);
        if (number.empty())
            throw std::runtime_error("Xvfb did not start:\n" + _home.Read("display.log"));
        _displayName = ":" + number;
        _display.emplace(_displayName);
    }

    void StartGame() {
        // The log keeps the lines of earlier starts, so both marks move to its present end.
        _logged = _startedAt = Log().size();
        const auto program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("veltrimplok");
        // A home folder of its own keeps the game away from the real player's files. It is the
        // same for both starts, so the second finds what the first saved.
        _game.Start({program}, {"DISPLAY=" + _displayName, "HOME=" + _home.Path().string()}, _home.Path() / "game.log");
        AwaitLog("takes the selection when nothing else has it");
        // The menu takes keys once the loading screen has gone.
        Wait(3);
    }

    std::string Log() const { return _home.Read("game.log"); }
    // What came after the last line awaited, while LogSinceStart goes back to the latest start
    // whatever has been awaited since.
    std::string NewLog() const { return Log().substr(_logged); }
    std::string LogSinceStart() const { return Log().substr(_startedAt); }
    std::string SavedFile(const std::string& name) const {
        return _home.Read(std::filesystem::path(".local/share/QuillfenGames/VeltrimPlok") / name);
    }

    // Fails as soon as the game has ended, rather than at the end of the time.
    void AwaitLog(std::string_view line, double seconds = 60) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (NewLog().find(line) == std::string::npos) {
            ASSERT_TRUE(_game.IsRunning()) << "The game ended:\n" << Log();
            ASSERT_LT(std::chrono::steady_clock::now(), end) << "No \"" << line << "\" in:\n" << Log();
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        // Moves the mark behind the line found, so awaiting the same words again needs a new line.
        // Text before the mark is out of reach for later calls, so lines have to be awaited in the
        // order they are logged.
        _logged += NewLog().find(line) + line.size();
    }

    // Searches from the start of the game, so a line that an AwaitLog has already passed still
    // counts. It leaves the mark alone and does not fail the test.
    bool HasLogged(std::string_view line, double seconds) const {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (LogSinceStart().find(line) == std::string::npos && std::chrono::steady_clock::now() < end)
            Wait(0.05);
        return LogSinceStart().find(line) != std::string::npos;
    }

    /// Whether the line comes within the time, in what the game logged since the last line awaited.
    bool Logs(std::string_view line, double seconds) const {
        // The mark stays where it is, so several questions can be put to the same stretch of log.
        // With zero seconds it just looks at what is there.
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (NewLog().find(line) == std::string::npos && std::chrono::steady_clock::now() < end)
            Wait(0.05);
        return NewLog().find(line) != std::string::npos;
    }

    // The game runs in real time in another process, so no frames can be run for it here; the
    // pause gives it time to act on each key.
    void Keys(std::initializer_list<const char*> keys, double pause = 0.3) {
        for (const char* key : keys) {
            _display->Press(key);
            std::this_thread::sleep_for(std::chrono::duration<double>(pause));
        }
    }

    static void Wait(double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); }

    /// Of the left of the level's picture, which no panel covers.
    float LevelBrightness() const { return Brightness(_display->Grab(190, 140, 120, 440)); }

    /// Logged whenever a level starts, while the level has no ghost of the player's yet.
    static constexpr std::string_view LevelStarted = "Failed to load Ghost RunRecording!";

    /// Waits for the free end to reach the point, and then taps as the run here did. A level's runs are all alike only
    /// up to a frame, so a run may fail and restart the level; the next attempt starts the same way.
    bool PlayTheFirstLevel(const Landmarks& landmarks) {
        for (int attempt = 0; attempt < 6; ++attempt) {
            const auto clock = std::chrono::steady_clock::now;
            const int x = static_cast<int>(std::lround(landmarks.FreeEnd.x));
            const int y = static_cast<int>(std::lround(landmarks.FreeEnd.y));
            // First waits until the point is not white, then until it is, to catch the moment the
            // free end arrives and not one already there. It looks without sleeping, since any
            // delay would make the first tap late. Each wait ends after three seconds at the
            // latest.
            for (const bool wanted : {false, true})
                for (const auto end = clock() + std::chrono::seconds(3);
                     IsWhite(_display->At(x, y)) != wanted && clock() < end;)
                    ;
            const auto start = clock();
            for (const int frame : FourTaps) {
                // Counted from the first tap: the frames 94, 132, 170 and 208 become 0, 633333,
                // 1266666 and 1900000 microseconds. Waiting for points in time, not for spans,
                // keeps the 20 ms of each press from adding up.
                std::this_thread::sleep_until(start + std::chrono::microseconds((frame - FourTaps[0]) * 1000000 / 60));
                _display->Press("space");
            }
            // Both the goal and a death save the progress. The end screen comes 1.5 s after the goal, and starts no
            // level; a death starts the level again a second later. A run that went astray and neither reached the
            // goal nor died is started again by hand.
            if (Logs("Progress saved (encrypted) asynchronously", 8)) {
                if (!Logs(LevelStarted, 3))
                    return true;
            } else if (!Logs(LevelStarted, 0)) {
                Keys({"r"});
            }
            // Also moves the mark past this attempt's lines, so the next one does not take an old
            // save or start for its own.
            AwaitLog(LevelStarted, 5);
            Wait(1);
        }
        return false;
    }

    // Members go in reverse order, and this one relies on it: the connection closes first, then
    // the game ends, then the server, and the folder they write to is removed last.
    TempFolder _home;
    Process _server, _game;
    std::string _displayName;
    std::optional<XDisplay> _display;
    size_t _startedAt = 0, _logged = 0;
};

TEST_F(RealGameOnScreen, TheReleasedGameKeepsWhatWasPlayedWhenItIsStartedAgain) {
    // Done before the real game starts, as it plays a whole level in this process.
    const Landmarks landmarks = Survey();
    StartDisplay();
    StartGame();
    if (!HasLogged("Failed to register with custom server", 10))
        GTEST_SKIP() << "A server answers on the game's own address, so the game is not offline.";
    Keys({"space"});

    Keys({"space"});
    AwaitLog("Failed to load Ghost RunRecording!");
    Wait(1.5);
    const float playing = LevelBrightness();
    Keys({"Escape"}, 0.5);
    // The pause darkens the picture: with 0.5 while playing, it must fall below 0.4. The second
    // Escape has to bring it back to within 0.05.
    EXPECT_LT(LevelBrightness(), playing * 0.8f) << "Not paused";
    Keys({"Escape"}, 0.5);
    EXPECT_NEAR(LevelBrightness(), playing, 0.05f) << "Not resumed";

    ASSERT_TRUE(PlayTheFirstLevel(landmarks));
    Keys({"Up", "z", "o", "e", "7", "Return"});
    Wait(1);
    EXPECT_THAT(SavedFile("LocalHighscores/1.highscores"), HasSubstr("zoe7"));
    const Rect& row = landmarks.FirstRow;
    // Eight pixels in from the row's left edge and halfway down, where the highlight's colour
    // should show in place of white.
    const Color highlight = _display->At(static_cast<int>(row.x + 8), static_cast<int>(row.Center().y));
    EXPECT_FALSE(IsWhite(highlight)) << "The new row is not highlighted";

    Keys({"Left", "space"});
    AwaitLog("Locking screen orientation");
    Wait(1.5);
    // A run is now saved for this level, so the line that told of a missing ghost at the first
    // start must not come again.
    EXPECT_THAT(NewLog(), Not(HasSubstr("Failed to load Ghost RunRecording!")));
    // From here keys alone lead out of the paused level and through the menus to the music volume.
    // The saved file below shows whether they arrived, since nothing on the way is checked.
    Keys({"Escape", "Down", "Down", "space"}, 0.4);
    Wait(2);
    Keys({"Escape"}, 2);
    Keys({"Down", "Down", "space"}, 0.4);
    Wait(2);
    Keys({"Right", "Up", "Left", "Left"});
    std::smatch volume;
    const std::string keyValues = SavedFile("keyvalues.json");
    ASSERT_TRUE(std::regex_search(keyValues, volume, std::regex(R"("musicVolume": ([0-9.]+))")));
    EXPECT_LT(std::stof(volume[1]), 1);

    // Waits for the game to end, so its files are written before the second start reads them.
    _game.Stop();
    StartGame();
    EXPECT_THAT(LogSinceStart(), HasSubstr("Progress loaded successfully from local file."));
    Keys({"space", "space"});
    // The second level has no run of the player's yet, so this line comes again.
    AwaitLog("Failed to load Ghost RunRecording!");
    Wait(0.5);
    // The first level would look about as bright as before; a clear difference shows that another
    // level is open.
    EXPECT_GT(std::abs(LevelBrightness() - playing), 0.05f) << "Continue did not lead to the second level";
}

} // namespace

} // namespace QuillfenGames::VeltrimPlok
