/*
 * Lets a clumsy simulated player try the first three levels twenty times each and expects more
 * than half of the attempts to reach the goal. Attempt steers from waypoint to waypoint, asking
 * FramesUntilTap how long to wait before each tap, until the character is gone or 3600 frames have
 * passed.
 */
#include "runs/api/Goal.h"
#include "tests/support/LevelTest.h"

#include <random>

namespace QuillfenGames::VeltrimPlok {
namespace {

using namespace Testing;

/// Taps when the free end points the way, but early or late by 0.1 s on average, and lets one turn in five go by.
class Newcomer : public LevelTest<> {
protected:
    /// `route` is the obvious way: down the middle, and last to the goal.
    bool Attempt(int levelId, const std::vector<Vec2>& route) {
        pilot->Enter(levelId);
        pilot->AwaitFrame(60);
        const Ref<SceneObject> player = Player();
        bool reachedGoal = false;
        const Tracked listening;
        Goal::onGoalActivated.Add(&listening, [&](auto) { reachedGoal = true; });

        for (size_t next = 0; player && pilot->Frame() < 60 * 60;) {
            const Vec2 pivot = Movement().StartingPosition();
            // The last waypoint stays the target however near the pivot comes, so the index cannot
            // run past the route.
            if (next + 1 < route.size() && glm::distance(pivot, route[next]) < 2.5f)
                ++next;
            RunFrames(FramesUntilTap(route[next] - pivot));
            if (player)
                VirtualPlayer::Press(Key::Space);
            RunFrames();
        }
        return reachedGoal;
    }

private:
    int FramesUntilTap(Vec2 way) {
        constexpr float FramesPerTurn = 75.4f, QuickestTap = 15;
        const float facing = AngleOf(Player()->Position() - Movement().StartingPosition());
        const float degrees = static_cast<float>(Movement().RotationDirection()) * (AngleOf(way) - facing);
        float frames = WrappedAngle(degrees) / 360 * FramesPerTurn;
        // With at least 15 frames to wait, the result stays positive even when the tap is 12
        // frames early. For example, 60 degrees give 12.6 frames, too soon, so the tap comes a
        // turn later, after about 88.
        if (frames < QuickestTap)
            frames += FramesPerTurn;
        if (_random() % 5 == 0)
            frames += FramesPerTurn;
        return static_cast<int>(frames + _sloppiness(_random));
    }

    // The generator has a fixed seed but runs on from attempt to attempt, so the twenty tries
    // differ from each other.
    std::mt19937 _random{1};
    std::uniform_real_distribution<float> _sloppiness{-12, 12};
};

TEST_F(Newcomer, FinishesEachOfTheFirstThreeLevelsInMostAttempts) {
    const std::vector<Vec2> routes[] = {{{0, 10.5f}},
                                        {{-2.5f, 9}, {-3, 16}, {-2.5f, 22}, {2.8f, 27}},
                                        {{3, 9}, {3.5f, 15}, {0, 19}, {-3.5f, 23}, {-3, 29}, {3, 31}}};
    for (int id = 1; id <= 3; ++id) {
        int finished = 0;
        for (int attempt = 0; attempt < 20; ++attempt)
            finished += Attempt(id, routes[id - 1]);
        Log::Info("Level {} was finished in {} of 20 attempts.", id, finished);
        EXPECT_GT(finished, 10) << "level " << id;
    }
}

} // namespace

} // namespace QuillfenGames::VeltrimPlok
