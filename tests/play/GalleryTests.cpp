#include "core/api/SceneLoader.h"
#include "core/api/ServiceLocator.h"
#include "playerdata/api/IAchievementManager.h"
#include "playerdata/api/IProgressController.h"
#include "runs/api/ILevelManager.h"
#include "tests/support/GameTest.h"
#include "tests/support/VirtualPlayer.h"

#include <set>

namespace QuillfenGames::VeltrimPlok {
namespace {

using namespace Testing;
using namespace testing;

/// Stands in for the shipped achievement service, which keeps nothing, and notes what the checker unlocks.
struct UnlockLog final : Tracked, IAchievementManager {
    void UnlockAchievement(std::string_view id) override { Unlocked.emplace(id); }
    std::span<const Achievement> GetAchievements() const override { return Shipped.GetAchievements(); }
    bool IsAchievementUnlocked(std::string_view id) const override { return Unlocked.contains(std::string(id)); }

    IAchievementManager& Shipped = Service<IAchievementManager>();
    std::set<std::string> Unlocked;
};

/// A new player, on an empty data folder, who plays each level once with its reference run, as the menus lead.
class Gallery : public GameTest<> {
protected:
    void SetUp() override {
        Headless().Resize({1280, 720});
        GameTest::SetUp();
    }

    /// The checker takes the achievement service at its start step, so this one must be in place before.
    void BeforeFirstFrame() override { ServiceLocator::Current().Replace<IAchievementManager>(unlocks.emplace()); }

    void AwaitScene(const std::string& name) {
        RunUntil([&] { return Scenes::Find(name) && !SceneManagement::SceneLoadingInfo::IsLoading(); });
        RunSeconds(0.5);
    }

    RunOutcome Play(int levelId, HighscoreCategory category) {
        const RunOutcome outcome = pilot->Play(ReferenceTaps(levelId, category));
        AwaitScene("LevelEnd");
        return outcome;
    }

    /// Confirms the offered name, and takes the selected way on, which is the next level.
    void GoOn() {
        VirtualPlayer::Press(Key::Space);
        RunFrames(5);
        VirtualPlayer::Press(Key::Space);
    }

    std::optional<UnlockLog> unlocks;
};

TEST_F(Gallery, ReferenceRunsLeadFromTheMainMenuThroughEveryLevelToTheFinalScene) {
    using enum HighscoreCategory;
    // Second runs for the achievements that ask for them: no eye in 38, every power-up in 37, no bonus point in 50.
    const std::map<int, HighscoreCategory> sparingRuns{{38, Time}, {50, Time}, {37, Steps}};

    auto& levels = Service<ILevelManager>();
    const Progress& progress = Service<IProgressController>().GetProgress();
    VirtualPlayer::Press(Key::Space);
    pilot->AwaitLevel();

    std::vector<int> played;
    for (int id = levels.GetActiveLevelId();;) {
        played.push_back(id);
        ASSERT_TRUE(Play(id, Time100).ReachedGoal) << "level " << id;
        EXPECT_EQ(progress.GetLevelData(id)->BestLevelGrade, "S+") << "level " << id;
        if (const auto sparing = sparingRuns.find(id); sparing != sparingRuns.end()) {
            pilot->Enter(id);
            EXPECT_TRUE(Play(id, sparing->second).ReachedGoal) << "level " << id;
        }
        const Asset<LevelData> next = levels.GetLevelOrder()->GetNextLevel(id);
        GoOn();
        if (!next)
            break;
        pilot->AwaitLevel();
        id = next->ID();
        ASSERT_EQ(levels.GetActiveLevelId(), id);
    }
    EXPECT_EQ(played.size(), 54);
    AwaitScene("Final");
    VirtualPlayer::Press(Key::Space);
    AwaitScene("MainMenu");

    // Best times count once they are on the leaderboard, which the last level's is only after its check. So the
    // minute for every level comes with the next run, here the first level in four steps.
    pilot->Enter(1);
    EXPECT_TRUE(Play(1, Steps).ReachedGoal);

    std::set<std::string> all;
    for (const Achievement& achievement : unlocks->GetAchievements())
        all.insert(achievement.ID);
    EXPECT_EQ(all.size(), 25);
    EXPECT_EQ(unlocks->Unlocked, all);
}

} // namespace

} // namespace QuillfenGames::VeltrimPlok
