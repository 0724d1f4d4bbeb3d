#pragma once

#include "gameplay/api/LevelData.h"
#include "platform/canvas/Image.h"
#include "platform/canvas/Label.h"
#include "platform/storage/TimeSpan.h"
#include "ui/leaderboard/OpenLeaderboardFromLevelSelection.h"

namespace QuillfenGames::VeltrimPlok {

/// How far the player has got with one level.
struct LevelStanding {
    bool IsBeaten = false;
    /// Every bonus point was collected in one run.
    bool Is100 = false;
    std::optional<TimeSpan> BestTime;
    /// Not above 0 when there is none.
    int BestSteps = -1;
    std::string Grade;
};

/// One level's card.
class LevelSelectionElement final : public Component {
public:
    void Describe(Fields& fields) override;

    /// The thumbnail is turned for the screen as it is now.
    void Initialize(bool isUnlocked, Asset<LevelData> level, const LevelStanding& standing,
                    const LeaderboardPanel& leaderboardPanel);
    /// Does nothing while the level is locked.
    void PlayLevel();
    void Unlock();

    bool IsUnlocked() const { return _isUnlocked; }
    bool IsBeaten() const { return _isBeaten; }
    int LevelId() const { return _levelInfo->ID(); }

private:
    void ShowLevel();
    void ShowStanding(const LevelStanding& standing);

    Ref<Image> _thumbnailPreview;
    Ref<SceneObject> _bonusPointsArea, hundredPercentIcon;
    Ref<Label> _levelNumber, _levelName, _time, _steps, _grade, bonusPointsLabel;
    Ref<SceneObject> _locked;
    Ref<OpenLeaderboardFromLevelSelection> _openLeaderboardButton;
    bool _isUnlocked = false, _isBeaten = false;
    Asset<LevelData> _levelInfo;
};

} // namespace QuillfenGames::VeltrimPlok
