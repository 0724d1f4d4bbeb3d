/*
 * Checks which achievements the real checker unlocks, by putting a recording manager in front of
 * the shipped one. The fixture spawns both components, then replaces the registered manager with
 * an UnlockLog that writes unlocks into a string and passes queries on. Tests finish runs or
 * report pickups and speeds, then compare the string, in order, with what they expect. Taking the
 * string empties it, so each expectation covers what happened since the last one.
 */
#include "playerdata/api/IAchievementChecker.h"
#include "playerdata/api/IAchievementManager.h"
#include "playerdata/api/IProgressController.h"
#include "runs/api/ILevelManager.h"
#include "tests/support/ServicesTest.h"

namespace QuillfenGames::VeltrimPlok {
namespace {

using namespace testing;

/// Notes the unlocks, and looks each id up in the shipped definitions.
struct UnlockLog final : Tracked, IAchievementManager {
    void UnlockAchievement(std::string_view id) override {
        EXPECT_THAT(GetAchievements(), Contains(Field(&Achievement::ID, id)));
        // Drops the first four characters, so "ACH_PHASE" is noted as "PHASE". Repeated unlocks
        // are noted again, which is why the same name can turn up in several expectations.
        Unlocks += (Unlocks.empty() ? "" : " ") + std::string(id.substr(4));
    }
    std::span<const Achievement> GetAchievements() const override { return Shipped.GetAchievements(); }
    bool IsAchievementUnlocked(std::string_view id) const override { return Shipped.IsAchievementUnlocked(id); }

    IAchievementManager& Shipped = Service<IAchievementManager>();
    std::string Unlocks;
};

class Achievements : public Testing::ServicesTest {
protected:
    Achievements() {
        Spawn("{tag: LevelRoot, components: [AchievementChecker, AchievementManager_Default: {achievementDefinitions: "
              "Achievements}]}");
        // The log looks up the shipped manager while it is being constructed, so emplace has to
        // run before Replace; afterwards the lookup would no longer find the shipped one.
        ServiceLocator::Current().Replace(manager.emplace());
        RunFrames();
    }

    std::string TakeUnlocks() { return std::exchange(manager->Unlocks, ""); }

    // The attempt is registered before the check, so that achievements which depend on overall
    // progress already count this run.
    std::string Complete(int levelId, double seconds, int steps, int points, const char* grade = "B") {
        Service<IProgressController>().GetProgress().RegisterAttempt(RunOf(levelId, seconds, steps, points, grade));
        Service<IAchievementChecker>().CheckAchievements(steps, seconds, points, levelId);
        return TakeUnlocks();
    }

    std::optional<UnlockLog> manager;
};

TEST_F(Achievements, ASingleRunEarnsThemFromExactlyTheirLimits) {
    // Each value misses its limit by the smallest step: 3.001 seconds, 5 steps and 4 points earn
    // nothing, while 3, 4 and 5 earn three at once.
    EXPECT_EQ(Complete(50, 3.001, 5, 4), "");
    EXPECT_THAT(log.TakeWarnings(), Contains("Not enough levels in the order to validate achievement: ACH_PHASE"));
    EXPECT_EQ(Complete(50, 3, 4, 5), "VANGUARD ADEPT PRODIGY");
    EXPECT_EQ(Complete(50, 9, 9, 0), "PHILISTINE");
}

TEST_F(Achievements, ThoseForTheWholeGameGoByItsWeakestLevel) {
    // Level 37 is still unplayed here, so two top grades are not enough.
    EXPECT_EQ(Complete(1, 9, 9, 0, "S+") + Complete(50, 9, 9, 2, "S+"), "");
    EXPECT_EQ(Complete(37, 9, 9, 1, "A-"), "CONNOISSEUR");
    EXPECT_EQ(Complete(37, 9, 9, 2, "S-"), "CONNOISSEUR COLLECTOR STUDENT");
    for (const int level : {1, 37, 50})
        Submit(Row("a", 60, 9, 0, level));
    EXPECT_EQ(Complete(37, 9, 9, 0, "S+"), "CONNOISSEUR COLLECTOR MINIMALIST STUDENT LECTURER ARCHITECT");
}

TEST_F(Achievements, PickupsAndSpeedsAreCountedWhilePlaying) {
    auto& checker = Service<IAchievementChecker>();
    Spawn("children: [{tag: PowerUp}, {tag: PowerUp}]");
    Service<ILevelManager>().SetActiveLevel(37);
    checker.SetStartingPlayerSpeed(7);
    checker.TrackPowerUpUsage();
    checker.UpdatePlayerSpeed(14);
    // One pickup of the two and a speed of 14, twice the starting 7, still earn nothing.
    EXPECT_EQ(TakeUnlocks(), "");

    checker.TrackPowerUpUsage();
    for (const float speed : {15, 16, -1, -2})
        checker.UpdatePlayerSpeed(speed);
    EXPECT_EQ(TakeUnlocks(), "PERFECTIONIST COURIER ARTISAN");
    EXPECT_EQ(Complete(37, 9, 9, 0), "");
    // The arguments are the same as in the call before, so the difference comes from state that
    // the first completion left behind.
    EXPECT_EQ(Complete(37, 9, 9, 0), "SOPHISTICATE");
}

} // namespace

} // namespace QuillfenGames::VeltrimPlok
