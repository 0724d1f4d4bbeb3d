#include "core/api/SceneLoader.h"
#include "gameplay/api/IPlayerManager.h"
#include "platform/audio/Audio.h"
#include "platform/canvas/Label.h"
#include "platform/canvas/controls/TextField.h"
#include "platform/canvas/controls/Toggle.h"
#include "runs/api/RunCounters.h"
#include "tests/support/GameTest.h"
#include "ui/leaderboard/LeaderboardEntry.h"

#include <deque>
#include <random>

namespace QuillfenGames::VeltrimPlok {
namespace {

using namespace Testing;
using namespace testing;

/// Goes through the screens as a player does, with nothing but device events.
class ScreenFlow : public GameTest<> {
protected:
    void SetUp() override {
        Headless().Resize({1280, 720});
        GameTest::SetUp();
    }

    void AwaitScene(const std::string& name) {
        RunUntil([&] { return Scenes::Find(name) && !SceneManagement::SceneLoadingInfo::IsLoading(); });
        RunSeconds(0.5);
    }

    void Finish(const Taps& taps, const std::function<void()>& tap = {}) {
        ASSERT_TRUE(pilot->Play(taps, tap).ReachedGoal);
        AwaitScene("LevelEnd");
    }

    template <class... Controls>
    void Press(Controls... controls) {
        ((VirtualPlayer::Press(controls), RunFrames(5)), ...);
    }

    static int Steps() { return Service<ILevelStepCountController>().StepCount(); }
    static bool IsPaused() { return Time::Scale() == 0; }
    static std::string Text(std::string_view path) { return Named(path).Get<Label>().Text(); }

    /// The names on the leaderboard; the highlighted row has a star.
    static std::vector<std::string> Rows() {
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

class Journey : public ScreenFlow, public WithParamInterface<std::string> {
protected:
    static bool Uses(std::string_view device) { return GetParam() == device; }
    static bool UsesPointer() { return Uses("Mouse") || Uses("Touch"); }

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
        std::deque<std::pair<Selectable*, std::vector<MoveDirection>>> ways{
            {Selection::Current()->Find<Selectable>(), {}}};
        for (; &ways.front().first->Object() != &target; ways.pop_front()) {
            const auto [control, way] = ways.front();
            ASSERT_LT(way.size(), 7) << "No way leads to " << target.Name();
            for (const MoveDirection direction : {Up, Down, Left, Right}) {
                Selectable* neighbour = control->Neighbour(direction);
                ways.emplace_back(neighbour ? neighbour : control, way).second.push_back(direction);
            }
        }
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

    void Pause() {
        if (UsesPointer())
            Choose("PauseButton");
        else
            Uses("Keyboard") ? VirtualPlayer::Press(Key::Escape) : VirtualPlayer::Press(GamepadButton::Start);
        RunFrames(5);
    }

    /// A pause holds the level's clock, so the taps of a run come that many frames later.
    Taps Delayed(Taps taps) const {
        const int held = pilot->Frame() - static_cast<int>(std::lround((Time::Now() - loadedAt) / frameTime));
        for (int& tap : taps)
            tap += held;
        return taps;
    }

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

    Pause();
    EXPECT_TRUE(IsPaused());
    Choose("Resume");
    RunFrames(5);
    EXPECT_FALSE(IsPaused());
    EXPECT_EQ(Steps(), 0);
    EXPECT_EQ(Selection::Current(), nullptr);

    ASSERT_NO_FATAL_FAILURE(Finish(Delayed(FourTaps), Step));
    const std::string name = Uses("Gamepad") ? "Player" : "Zoë";
    if (!Uses("Gamepad")) {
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
    EXPECT_EQ(Text("Opponent/Name"), name);
    const Vec2 ghostAtStart = Named("Ghost").Position();
    Step();
    RunSeconds(1.5);
    EXPECT_GT(glm::distance(Named("Ghost").Position(), ghostAtStart), 3);

    Pause();
    Choose("Leave");
    AwaitScene("LevelSelection");
    EXPECT_FALSE(IsPaused());
    Choose("MenuHeader/Back");
    AwaitScene("MainMenu");
    Choose("MainMenu/Settings");
    AwaitScene("Settings");
    Choose("MusicVolume");
    UsesPointer() ? RunFrames(2) : Move(MoveDirection::Left);
    const float volume = Audio::MusicVolume();
    EXPECT_LT(volume, 1);

    Relaunch();
    EXPECT_EQ(Audio::MusicVolume(), volume);
    EXPECT_TRUE(Named("Continue").IsActive());
}

INSTANTIATE_TEST_SUITE_P(With, Journey, Values("Keyboard", "Mouse", "Touch", "Gamepad"),
                         [](const auto& device) { return device.param; });

TEST_F(ScreenFlow, SpaceAloneLeadsIntoTheNextLevelAndEscapeToTheLevels) {
    auto& levels = Service<ILevelManager>();
    pilot->Enter(1);
    Finish(FourTaps);
    Press(Key::Space, Key::Space);
    pilot->AwaitLevel();
    EXPECT_EQ(levels.GetActiveLevelId(), levels.GetLevelOrder()->GetNextLevel(1)->ID());

    pilot->Enter(1);
    Finish(FourTaps);
    Press(Key::Escape);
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
    Press(Key::Space, Key::R);
    pilot->AwaitLevel();
    pilot->AwaitFrame(30);
    for (const bool isShown : {false, true}) {
        Press(Key::G);
        EXPECT_EQ(Named("Ghost/Figure").IsActive(), isShown);
    }

    for (const auto& [open, close] :
         {std::pair(Key::Escape, Key::Escape), {Key::F1, Key::F1}, {Key::F1, Key::Escape}}) {
        Press(open);
        EXPECT_TRUE(IsPaused());
        Press(close);
        EXPECT_FALSE(IsPaused());
        EXPECT_EQ(Selection::Current(), nullptr);
    }
    EXPECT_TRUE(std::filesystem::exists(playerFolder.Path() / "bugreport.png"));

    Press(Key::Space, Key::Escape, Key::R);
    pilot->AwaitLevel();
    pilot->AwaitFrame(30);
    EXPECT_FALSE(IsPaused());
    EXPECT_EQ(Steps(), 0);
}

TEST_F(ScreenFlow, MashingAndResizingDuringSceneChangesBreakNothing) {
    constexpr std::array keys{Key::Space, Key::Enter, Key::Escape, Key::R, Key::G, Key::E, Key::LeftArrow};
    constexpr std::array<Vec2, 4> sizes{{{1280, 720}, {360, 640}, {900, 900}, {2560, 1440}}};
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
        mash(100 + 20 * round);
        RunSeconds(3);
        const int screens = (Scenes::FindWithTag("LevelRoot") != nullptr) +
                            (Scenes::Find("LevelSelection") != nullptr) + (Scenes::Find("MainMenu") != nullptr);
        EXPECT_EQ(screens, 1);
    }
}

} // namespace

} // namespace QuillfenGames::VeltrimPlok
