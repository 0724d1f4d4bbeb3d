/*
 * Answers questions about achievements from a fixed list of definitions read from data. The
 * component registers itself as a service when it wakes, so that others can look it up from their
 * Start. Its answers do not change when an achievement is reported as unlocked.
 */
#pragma once

#include "core/api/ServiceLocator.h"
#include "platform/world/Component.h"
#include "playerdata/api/IAchievementManager.h"

namespace QuillfenGames::VeltrimPlok {

class AchievementDefinitionSO final : public DataAsset {
public:
    static constexpr std::string_view Folder = "achievements";

    void Describe(Fields& fields) override { fields("achievements", achievements); }
    std::span<const Achievement> Achievements() const { return achievements; }

private:
    std::vector<Achievement> achievements;
};

/// Stores and reports no unlock: what counts as unlocked is what the definitions say.
class AchievementManager_Default final : public Component, public IAchievementManager {
public:
    void Describe(Fields& fields) override { fields("achievementDefinitions", achievementDefinitions); }

    void UnlockAchievement(std::string_view) override {}
    // The span looks into the definitions asset and copies nothing, so it must not outlive that
    // asset. The asset has to be set before this is called.
    std::span<const Achievement> GetAchievements() const override { return achievementDefinitions->Achievements(); }

    bool IsAchievementUnlocked(std::string_view achievementId) const override {
        // If two definitions share an ID, the first one decides.
        for (const Achievement& achievement : GetAchievements()) {
            if (achievement.ID == achievementId)
                return achievement.Unlocked;
        }
        Log::Warning("Achievement with ID '{}' not found in definitions.", achievementId);
        return false;
    }

private:
    void Wake() override { ServiceLocator::Current().Register(*this); }

    Asset<AchievementDefinitionSO> achievementDefinitions;
};

} // namespace QuillfenGames::VeltrimPlok
