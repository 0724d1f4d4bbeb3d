#pragma once

#include "core/api/SceneLoader.h"
#include "gameplay/api/LevelData.h"

namespace QuillfenGames::VeltrimPlok {

/// The levels in the order they are played. A lookup that finds nothing gives an unset asset.
class LevelOrder final : public DataAsset {
public:
    static constexpr std::string_view Folder = "levels";

    void Describe(Fields& fields) override {
        fields("_order", _order);
        fields("_finalScene", _finalScene);
    }

    std::span<const Asset<LevelData>> Order() const { return _order; }
    /// What follows the last level.
    Asset<SceneManagement::SceneLoader> FinalScene() const { return _finalScene; }

    Asset<LevelData> GetLevel(int levelId) const { return Beside(levelId, 0); }
    Asset<LevelData> GetFirstLevel() const;
    Asset<LevelData> GetNextLevel(int currentLevelId) const;
    Asset<LevelData> GetPreviousLevel(int currentLevelId) const { return Beside(currentLevelId, -1); }
    bool IsFirstLevel(int levelId) const { return !_order.empty() && _order.front()->ID() == levelId; }
    bool IsLastLevel(int levelId) const { return !_order.empty() && _order.back()->ID() == levelId; }

    void RemoveInvalidEntries();
    /// Logs an error if any entry is invalid or not in the build.
    void LogStatus() const;

private:
    /// The entry that many places after the first with this id.
    Asset<LevelData> Beside(int levelId, int places) const;

    std::vector<Asset<LevelData>> _order;
    Asset<SceneManagement::SceneLoader> _finalScene;
};

} // namespace QuillfenGames::VeltrimPlok
