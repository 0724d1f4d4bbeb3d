/*
 * Decides which achievements the player has earned and passes them to the achievement manager.
 * During play, the tracking calls count power-ups and eyes and test the player's speed, and a few
 * achievements are unlocked on the spot. After a completed level, CheckAchievements scans the
 * level and the progress record, tests the remaining conditions, and then clears the counters for
 * the next level. Start must have run first, since it fetches the manager and the level order that
 * the checks use.
 */
#include "playerdata/achievements/AchievementChecker.h"

#include "core/api/ServiceLocator.h"
#include "gameplay/interactables/ColorChanger.h"
#include "gameplay/interactables/ColorSwitcher.h"
#include "gameplay/powerups/PowerUp.h"
#include "platform/world/Scenes.h"
#include "playerdata/api/IProgressController.h"
#include "runs/api/IGradingController.h"
#include "runs/api/IHighscoreController.h"
#include "runs/api/ILevelManager.h"

namespace QuillfenGames::VeltrimPlok {
namespace {

constexpr int PerfectionistLevel = 37;
constexpr int PhilistineLevel = 50;

/// From and to a position in the level order, both included.
struct AchievementLevelSet {
    size_t Start;
    size_t End;
    std::string_view AchievementID;
};

// The numbers are positions in the level order, not level IDs. Each set spans six levels, so the
// table needs an order of at least 54.
constexpr AchievementLevelSet LevelSets[] = {
    {0, 5, "ACH_VELTRIM_101"},    {6, 11, "ACH_BASIC"},          {12, 17, "ACH_MOV"},
    {18, 23, "ACH_INTERMEDIATE"}, {24, 29, "ACH_VELOCITY"},      {30, 35, "ACH_DECELERATION"},
    {36, 41, "ACH_FUNDAMENTALS"}, {42, 47, "ACH_METAMORPHOSIS"}, {48, 53, "ACH_PHASE"},
};

Ref<SceneObject> LevelRoot() {
    return Scenes::FindWithTag("LevelRoot");
}

int CountPowerUps() {
    return static_cast<int>(LevelRoot()->FindAllInChildren<PowerUp>().size() +
                            Scenes::FindAllWithTag("PowerUp").size());
}

bool AreBeaten(std::span<const Asset<LevelData>> levels, const Progress& progress) {
    return std::ranges::all_of(levels, [&](const auto& level) { return progress.LevelIsBeaten(level->ID()); });
}

// A level without a time on record does not count, while a best of exactly 60 seconds does.
bool HasBestUnderAMinute(const Asset<LevelData>& level) {
    const auto best = Service<IHighscoreController>().GetPlayerHighscore(level->ID(), HighscoreCategory::Time);
    return best && best->Time().TotalSeconds() <= 60;
}

} // namespace

void AchievementChecker::Wake() {
    ServiceLocator::Current().Register(*this);
}

// Other services are looked up here and not in Wake, because services register themselves in Wake.
// The three flags start from the manager's answers, so what is unlocked already is not reported
// again during play.
void AchievementChecker::Start() {
    achievementManager = &Service<IAchievementManager>();
    levelOrder = Service<ILevelManager>().GetLevelOrder();
    m_hasUnlockedArtisan = achievementManager->IsAchievementUnlocked("ACH_ARTISAN");
    m_hasUnlockedCourier = achievementManager->IsAchievementUnlocked("ACH_COURIER");
    m_collectedAllPowerUps = achievementManager->IsAchievementUnlocked("ACH_PERFECTIONIST");
}

void AchievementChecker::CheckAchievements(int stepsTaken, double levelTime, int bonusPointsCollected, int LevelID) {
    const Progress& progress = Service<IProgressController>().GetProgress();
    // Both scans must come before the tests below, which read the flags that they set.
    ScanLevelElements();
    ScanProgress(progress);

    TryUnlock("ACH_PHILISTINE", bonusPointsCollected == 0 && LevelID == PhilistineLevel);
    TryUnlock("ACH_CONNOISSEUR", m_allLevelsBeaten);
    TryUnlock("ACH_VANGUARD", levelTime <= 3);
    // The level must contain an eye; otherwise every level without one would count as a level
    // where the player left it alone. The power-up test below works the same way.
    TryUnlock("ACH_BEHOLDER", m_eyeActivations == 0 && m_levelHasEye);
    TryUnlock("ACH_SOPHISTICATE", m_powerUpsUsed == 0 && m_levelHasPowerUp);
    TryUnlock("ACH_COLLECTOR", m_collectedAllBonusPoints);
    TryUnlock("ACH_MINIMALIST", m_allLevelsUnder1Min);
    TryUnlock("ACH_ADEPT", stepsTaken <= 4);
    TryUnlock("ACH_STUDENT", m_allLevelsAtLeastA);
    TryUnlock("ACH_LECTURER", m_allLevelsAtLeastS);
    TryUnlock("ACH_ARCHITECT", m_allLevelsSPlus);
    TryUnlock("ACH_PRODIGY", bonusPointsCollected > 4);

    CheckLevelSets(progress);
    ClearLevelCounters();
}

void AchievementChecker::TrackPowerUpUsage() {
    ++m_powerUpsUsed;
    if (m_currentLevel != PerfectionistLevel)
        return;
    // Counted at the first use in this level and then kept, so the scene is not searched again at
    // each use. With three power-ups, the third use makes the two counts equal.
    if (m_totalPowerUpsLvl35 == 0)
        m_totalPowerUpsLvl35 = CountPowerUps();
    if (m_powerUpsUsed == m_totalPowerUpsLvl35 && !std::exchange(m_collectedAllPowerUps, true))
        TryUnlock("ACH_PERFECTIONIST");
}

void AchievementChecker::UpdatePlayerSpeed(float speed) {
    // The flag is exchanged only when the speed condition holds, so the unlock is tried once,
    // though the speed may be reported often. From a starting speed of 5, a speed of 10 is not
    // enough; it must be higher.
    if (speed > 2 * m_startingSpeed && !std::exchange(m_hasUnlockedCourier, true))
        TryUnlock("ACH_COURIER");
    if (speed < 0 && !std::exchange(m_hasUnlockedArtisan, true))
        TryUnlock("ACH_ARTISAN");
}

void AchievementChecker::SetStartingPlayerSpeed(float speed) {
    // The level is looked up only after the counters were cleared; later calls change just the
    // starting speed.
    if (m_currentLevel == ILevelManager::NoLevel)
        m_currentLevel = Service<ILevelManager>().GetActiveLevelId();
    m_startingSpeed = speed;
}

void AchievementChecker::ScanLevelElements() {
    m_levelHasPowerUp = CountPowerUps() > 0;
    m_levelHasEye = LevelRoot()->FindInChildren<ColorChanger>() || LevelRoot()->FindInChildren<ColorSwitcher>();
}

void AchievementChecker::ScanProgress(const Progress& progress) {
    const std::span levels = levelOrder->Order();
    const bool allBeaten = AreBeaten(levels, progress);
    // Testing allBeaten first is what makes the lambdas below able to dereference GetLevelData: a
    // beaten level has a record, while an unplayed one yields null.
    const auto inEveryLevel = [&](auto holds) { return allBeaten && std::ranges::all_of(levels, holds); };
    const auto gradedAtLeast = [&](std::string_view grade) {
        return inEveryLevel([&](const auto& level) {
            // A lower index is a better grade, so "at least" becomes "less than or equal".
            return Grades::IndexOf(progress.GetLevelData(level->ID())->BestLevelGrade) <= Grades::IndexOf(grade);
        });
    };

    m_allLevelsBeaten = m_allLevelsBeaten || allBeaten;
    // all_of holds for an empty range, hence the check for an empty order. Levels without bonus
    // points count as collected.
    m_collectedAllBonusPoints = !levels.empty() && inEveryLevel([&](const auto& level) {
        return level->BonusPointCount() == 0 || progress.GetLevelData(level->ID())->AllBonusPointsCollected;
    });
    m_allLevelsAtLeastA = gradedAtLeast("A");
    m_allLevelsAtLeastS = gradedAtLeast("S");
    m_allLevelsSPlus = gradedAtLeast("S+");
    m_allLevelsUnder1Min = inEveryLevel(HasBestUnderAMinute);
}

void AchievementChecker::CheckLevelSets(const Progress& progress) {
    const std::span levels = levelOrder->Order();
    for (const AchievementLevelSet& set : LevelSets) {
        // End is included, so the order must be longer than End. With 53 levels the set 48 to 53
        // is skipped with a warning; with 54 it is checked. The set 6 to 11 takes 11 - 6 + 1 = 6
        // levels.
        if (set.End >= levels.size())
            Log::Warning("Not enough levels in the order to validate achievement: {}", set.AchievementID);
        else
            TryUnlock(set.AchievementID, AreBeaten(levels.subspan(set.Start, set.End - set.Start + 1), progress));
    }
}

void AchievementChecker::ClearLevelCounters() {
    m_eyeActivations = m_powerUpsUsed = m_totalPowerUpsLvl35 = 0;
    m_levelHasEye = m_levelHasPowerUp = false;
    m_currentLevel = ILevelManager::NoLevel;
}

void AchievementChecker::TryUnlock(std::string_view id, bool isEarned) {
    // The manager is asked only about earned achievements, so an unknown id draws no warning until
    // its condition is met.
    if (isEarned && !achievementManager->IsAchievementUnlocked(id))
        achievementManager->UnlockAchievement(id);
}

} // namespace QuillfenGames::VeltrimPlok
