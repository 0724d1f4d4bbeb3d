/*
 * Feeds the game a stream of random key, gamepad, pointer, touch and text input, mixed with window
 * resizes, focus losses and switches between online and offline mode. The choices come from one
 * seeded generator. Each round of the loop mashes once, lets zero to five frames pass and now and
 * then plays a whole level from reference taps. The run fails as soon as a round leaves an error
 * in the log or no scene has loaded for 120 seconds.
 */
#include "online/api/PlayModeController.h"
#include "platform/canvas/controls/Selectable.h"
#include "tests/online/OnlineTest.h"

#include <random>

namespace QuillfenGames::VeltrimPlok {
namespace {

using namespace Testing;
using SceneManagement::SceneLoadingInfo::IsLoading;

// The fallback stands in for an unset variable alone; text that does not begin with a number makes
// std::stoi throw.
int NumberFromEnvironment(const char* name, int fallback) {
    const char* text = std::getenv(name);
    return text ? std::stoi(text) : fallback;
}

/// Mashes every device against a real server. RANDOM_PLAY_MINUTES and RANDOM_PLAY_SEED make a long run of it.
class RandomPlay : public OnlineTest {
protected:
    // Gives 0 to limit - 1. The limit must not be zero, so callers that draw from a list have to
    // know that it has entries.
    int Below(size_t limit) { return static_cast<int>(_random() % limit); }

    template <class T>
    T OneOf(std::initializer_list<T> choices) {
        return std::data(choices)[Below(choices.size())];
    }

    /// Mostly on a control, since most of the screen does nothing.
    Vec2 Point() {
        const auto controls = Scenes::FindAll<Selectable>();
        // The empty check must come first, since the last line would otherwise draw below zero
        // entries. A quarter of the other points fall anywhere, up to 20 units outside the window:
        // for a width of 1280, x runs from -20 to 1299.
        if (controls.empty() || Below(4) == 0)
            return Vec2(Below(window->Size().x + 40), Below(window->Size().y + 40)) - 20.0f;
        return controls[Below(controls.size())]->Object().Get<UIRect>().WorldBounds().Center();
    }

    void Mash() {
        using enum Key;
        using enum GamepadButton;
        // Doubled cases weigh the draw: confirming, arrows and clicks come up twice in 16, while
        // Upset gets the one number left over, 15.
        switch (Below(16)) {
        case 0: return VirtualPlayer::Press(OneOf({Escape, R, G, F1, Q, E, Backspace}));
        case 1:
        case 2: return VirtualPlayer::Press(OneOf({Space, Enter}));
        case 3:
        case 4: return VirtualPlayer::Press(OneOf({UpArrow, DownArrow, LeftArrow, RightArrow}));
        case 5:
            return VirtualPlayer::Press(
                OneOf({ButtonSouth, ButtonEast, ButtonNorth, Start, Select, LeftShoulder, Up, Down}));
        case 6: return VirtualPlayer::TiltStick(Vec2(Below(3), Below(3)) - 1.0f);
        case 7:
        case 8: return VirtualPlayer::Click(Point());
        case 9: return VirtualPlayer::Tap(Point(), 2);
        case 10:
            return OneOf({VirtualPlayer::PutFinger, VirtualPlayer::MoveFinger, VirtualPlayer::LiftFinger})(Point(),
                                                                                                           Below(2));
        case 11:
            return OneOf({VirtualPlayer::HoldMouse, VirtualPlayer::ReleaseMouse})(Point(), MouseButton::LeftButton);
        case 12: return VirtualPlayer::MoveMouse(Point());
        case 13: return VirtualPlayer::TurnWheel(static_cast<float>(Below(11) - 5));
        case 14: return VirtualPlayer::Type(OneOf({"Ada", " ", "{0}", "🙂", "\xFF\xFE", "<b>"}));
        default: return Upset();
        }
    }

    void Upset() {
        switch (Below(12)) {
        case 0:
            return Headless().Resize(
                OneOf<glm::ivec2>({{1280, 720}, {720, 1280}, {360, 640}, {3840, 2160}, {700, 700}}));
        case 1: return Input::Push(FocusLostEvent{});
        case 2: return Input::Push(GamepadRemovedEvent{0});
        case 3: return IsOnline() ? Modes().EnterOfflineMode() : Modes().EnterOnlineMode();
        // Eight of the twelve draws end here, so together with the one in 16 from Mash a
        // disturbance comes about once in 48 rounds.
        default: return;
        }
    }

    /// Mashing alone would hardly ever see an end screen.
    void PlayALevelWell() {
        const auto order = Service<ILevelManager>().GetLevelOrder()->Order();
        const int id = order[Below(order.size())]->ID();
        pilot->Enter(id);
        pilot->Play(ReferenceTaps(id));
    }

    static bool IsInALevel() { return Service<ILevelManager>().GetActiveLevelId() != ILevelManager::NoLevel; }

private:
    std::mt19937 _random{static_cast<unsigned>(NumberFromEnvironment("RANDOM_PLAY_SEED", 1))};
};

TEST_F(RandomPlay, NeitherBreaksTheGameNorTrapsThePlayer) {
    // The network's adverts are off in this fixture, so the clip stands in from the start.
    Relaunch();
    Modes().EnterOfflineMode();
    Modes().EnterOnlineMode();

    double lastSceneChange = 0;
    const Tracked listening;
    Scenes::OnSceneLoaded().Add(&listening, [&](Scene&) { lastSceneChange = Time::RealNow(); });
    while (Time::RealNow() < 60.0 * NumberFromEnvironment("RANDOM_PLAY_MINUTES", 5)) {
        Mash();
        RunFrames(Below(6));
        // The draw stands first so that it is made in every round, whatever the game is doing. The
        // other two conditions keep the pilot from taking over outside a level or in the middle of
        // a load.
        if (Below(150) == 0 && IsInALevel() && !IsLoading())
            PlayALevelWell();
        ASSERT_THAT(log.TakeErrors(), testing::IsEmpty()) << "after " << Time::RealNow() << " s";
        ASSERT_LT(Time::RealNow() - lastSceneChange, 120) << "stuck in " << Scenes::Active().Name();
    }
}

} // namespace

} // namespace QuillfenGames::VeltrimPlok
