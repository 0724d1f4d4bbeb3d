#include "tools/harness/LevelPilot.h"

#include "core/api/ServiceLocator.h"
#include "gameplay/api/IPlayerManager.h"
#include "platform/canvas/Label.h"
#include "platform/input/Input.h"
#include "platform/world/Scenes.h"
#include "runs/api/Goal.h"
#include "runs/api/ILevelManager.h"
#include "runs/api/LevelUtilities.h"
#include "runs/api/RunCounters.h"
#include "ui/dialogs/ErrorDialog.h"

namespace QuillfenGames::VeltrimPlok {

using SceneManagement::SceneLoadingInfo::IsLoading;

LevelPilot::LevelPilot(std::function<void()> runFrame) : _runFrame(std::move(runFrame)) {
    Scenes::OnSceneLoaded().Add(this, [this](Scene& scene) {
        if (LevelUtilities::IsValidLevelName(scene.Name()))
            _loadedIn = Time::FrameCount();
    });
}

void LevelPilot::AwaitMainMenu() {
    Await([] { return Scenes::Find("MainMenu") && !IsLoading(); }, "the main menu");
}

std::vector<std::string> LevelPilot::DismissDialogs() {
    std::vector<std::string> prompts;
    for (std::vector<ErrorDialog*> open; !(open = Scenes::FindAll<ErrorDialog>()).empty();) {
        const Ref<ErrorDialog> topmost = open.back();
        prompts.push_back(topmost->Object().FindInChildren<Label>()->Text());
        // Again and again, as no key counts while the loading screen is still opening.
        const auto pressUntilClosed = [&] {
            if (topmost) {
                Input::Push(KeyEvent{Key::Enter, true});
                Input::Push(KeyEvent{Key::Enter, false});
            }
            return !topmost;
        };
        Await(pressUntilClosed, "the dialog to close");
    }
    return prompts;
}

void LevelPilot::Enter(int levelId) {
    Await([] { return !IsLoading(); }, "the end of the scene change");
    Service<ILevelManager>().LoadLevel(levelId);
    AwaitLevel();
}

void LevelPilot::AwaitLevel() {
    _loadedIn.reset();
    Await([this] { return _loadedIn.has_value(); }, "the level");
}

void LevelPilot::AwaitFrame(int frame) {
    while (Frame() < frame)
        _runFrame();
}

RunOutcome LevelPilot::Play(const Taps& taps, const std::function<void()>& tap) {
    RunOutcome outcome;
    const Tracked listening;
    Goal::onGoalActivated.Add(&listening, [&](OnGoalActivatedEventArgs) { outcome.ReachedGoal = true; });
    Service<IPlayerManager>().onPlayerDied.Add(&listening, [&](PlayerDiedEventArgs) { outcome.Died = true; });

    const int lastFrame = (taps.empty() ? Frame() : taps.back()) + 5 * FrameRate;
    while (!outcome.ReachedGoal && !outcome.Died && Frame() < lastFrame) {
        if (std::ranges::binary_search(taps, Frame() + 1)) {
            if (tap) {
                tap();
            } else {
                Input::Push(KeyEvent{Key::Space, true});
                Input::Push(KeyEvent{Key::Space, false});
            }
        }
        _runFrame();
    }
    outcome.Time = Service<ILevelTimeController>().Timer();
    outcome.Steps = Service<ILevelStepCountController>().StepCount();
    outcome.BonusPoints = Service<ILevelScoreController>().CollectedBonusPoints();
    return outcome;
}

int LevelPilot::Frame() const {
    return static_cast<int>(Time::FrameCount() - _loadedIn.value());
}

void LevelPilot::Await(const std::function<bool()>& condition, const char* what) {
    const double deadline = Time::RealNow() + 30;
    while (!condition()) {
        if (Time::RealNow() > deadline)
            throw std::runtime_error(fmt::format("Waited in vain for {}.", what));
        _runFrame();
    }
}

} // namespace QuillfenGames::VeltrimPlok
