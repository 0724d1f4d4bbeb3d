#pragma once

#include "core/api/Result.h"
#include "platform/world/Component.h"
#include "platform/world/Template.h"
#include "runs/api/LevelHighscores.h"

namespace QuillfenGames::VeltrimPlok {

class LeaderboardEntry;

/// The rows of one level's leaderboard in one category. It loads one list at a time, and ends up showing the one that
/// was asked for last.
class LeaderboardUI final : public Component {
public:
    void Describe(Fields& fields) override;

    /// The row with that id is highlighted.
    void Initialize(int levelId, std::string currentHighscoreId);
    bool Initialized() const { return _initialized; }
    HighscoreCategory CurrentCategory() const { return _highscoreCategory; }

    /// Throws until it has been initialised.
    void Refresh();
    void RefreshDelayed() { Routines::After(0.05, {this, &LeaderboardUI::Refresh}); }
    void Load(HighscoreCategory category);

private:
    using Board = std::pair<int, HighscoreCategory>;

    Board WantedBoard() const { return {_levelId, _highscoreCategory}; }
    void Populate();
    void OnListLoaded(Board board, const Result& result, const std::optional<LevelHighscores>& list);

    Template<LeaderboardEntry> _entryTemplate;
    Ref<SceneObject> _entriesParent;
    Ref<SceneObject> _loadingAnimation;
    float passedTimeBeforeLoadingAnimation = 0.2f;
    bool _initialized = false;
    int _levelId = -1;
    std::string _currentHighscoreId;
    HighscoreCategory _highscoreCategory = HighscoreCategory::Time;
    bool loading = false;
    RoutineHandle _loadingAnimationDelay;
};

} // namespace QuillfenGames::VeltrimPlok
