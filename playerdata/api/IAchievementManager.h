#pragma once

#include "core/api/IGameService.h"
#include "platform/content/Fields.h"

#include <span>

namespace QuillfenGames::VeltrimPlok {

struct Achievement {
    std::string ID;
    std::string Name;
    std::string Description;
    bool Unlocked = false;

    void Describe(Fields& fields) {
        fields("ID", ID);
        fields("Name", Name);
        fields("Description", Description);
        fields("Unlocked", Unlocked);
    }
};

/// Knows the achievements, and is told when one has been earned.
class IAchievementManager : public GameService<IAchievementManager> {
public:
    virtual void UnlockAchievement(std::string_view achievementId) = 0;
    virtual std::span<const Achievement> GetAchievements() const = 0;
    /// False, with a warning, for an unknown id.
    virtual bool IsAchievementUnlocked(std::string_view achievementId) const = 0;
};

} // namespace QuillfenGames::VeltrimPlok
