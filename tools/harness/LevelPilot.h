#pragma once

#include "platform/base/Ref.h"
#include "platform/storage/TimeSpan.h"

#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace QuillfenGames::VeltrimPlok {

/// The frames in which a run taps, counted from the frame that loads the level.
using Taps = std::vector<int>;

struct RunOutcome {
    bool ReachedGoal = false;
    bool Died = false;
    TimeSpan Time;
    int Steps = 0;
    int BonusPoints = 0;

    bool operator==(const RunOutcome&) const = default;
};

/// Plays levels of the running game through its real input actions.
class LevelPilot final : public Tracked {
public:
    static constexpr int FrameRate = 60;

    explicit LevelPilot(std::function<void()> runFrame);

    void AwaitMainMenu();
    /// Confirms the error dialogs that are open, such as the one about playing offline, and returns what they said.
    std::vector<std::string> DismissDialogs();
    /// Loads the level, and returns in its first frame.
    void Enter(int levelId);
    /// Returns in the first frame of the next level to be loaded.
    void AwaitLevel();
    /// Returns once this many frames have passed since the level was loaded.
    void AwaitFrame(int frame);

    /// Returns at the goal or a death, or when neither has come for some seconds after the last tap. Taps with the
    /// space key unless told otherwise.
    RunOutcome Play(const Taps& taps, const std::function<void()>& tap = {});

    /// Frames since the level was loaded.
    int Frame() const;

private:
    void Await(const std::function<bool()>& condition, const char* what);

    std::function<void()> _runFrame;
    std::optional<int64_t> _loadedIn;
};

} // namespace QuillfenGames::VeltrimPlok
