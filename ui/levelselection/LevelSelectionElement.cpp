/*
 * Shows one level as a card and starts that level when played. Initialize stores the level and its
 * state first, since ShowLevel and ShowStanding read them, and then passes the level and the
 * shared panel on to the card's leaderboard button.
 */
#include "ui/levelselection/LevelSelectionElement.h"

#include "core/api/ServiceLocator.h"
#include "platform/host/Screen.h"
#include "runs/api/ILevelManager.h"
#include "runs/api/TimeSpanExtensions.h"

namespace QuillfenGames::VeltrimPlok {

void LevelSelectionElement::Describe(Fields& fields) {
    fields("_thumbnailPreview", _thumbnailPreview);
    fields("_bonusPointsArea", _bonusPointsArea);
    fields("hundredPercentIcon", hundredPercentIcon);
    fields("_levelNumber", _levelNumber);
    fields("_levelName", _levelName);
    fields("_time", _time);
    fields("_steps", _steps);
    fields("_grade", _grade);
    fields("bonusPointsLabel", bonusPointsLabel);
    fields("_locked", _locked);
    fields("_openLeaderboardButton", _openLeaderboardButton);
    fields.Operation("PlayLevel", this, &LevelSelectionElement::PlayLevel);
    fields.Operation("Unlock", this, &LevelSelectionElement::Unlock);
}

void LevelSelectionElement::Initialize(bool isUnlocked, Asset<LevelData> level, const LevelStanding& standing,
                                       const LeaderboardPanel& leaderboardPanel) {
    _levelInfo = level;
    _isUnlocked = isUnlocked;
    _isBeaten = standing.IsBeaten;
    ShowLevel();
    ShowStanding(standing);
    _locked->SetActive(!isUnlocked);
    // The button's own Button component goes along, so that it can be selected again when the
    // panel is left.
    _openLeaderboardButton->Initialize(level, isUnlocked, leaderboardPanel,
                                       &_openLeaderboardButton->Object().Get<Button>());
}

void LevelSelectionElement::PlayLevel() {
    if (_isUnlocked)
        Service<ILevelManager>().LoadLevel(LevelId());
}

// Changes this card only and saves nothing. The next Populate builds new cards from the progress.
void LevelSelectionElement::Unlock() {
    _isUnlocked = true;
    _locked->SetActive(false);
}

void LevelSelectionElement::ShowLevel() {
    // A square screen counts as landscape. The rotation is chosen when the card is initialised and
    // does not follow later changes of the screen.
    const bool isUpright = Screen::Height() > Screen::Width();
    _thumbnailPreview->SetSprite(_levelInfo->Thumbnail());
    _thumbnailPreview->Object().SetRotation(
        LevelAngle(isUpright ? _levelInfo->PortraitRotation() : _levelInfo->LandscapeRotation()));
    _levelNumber->SetText(fmt::format("#{}", _levelInfo->LevelNumber));
    _levelName->SetText(_levelInfo->Name);
}

void LevelSelectionElement::ShowStanding(const LevelStanding& standing) {
    const bool hasBonusPoints = _levelInfo->BonusPointCount() > 0;
    _bonusPointsArea->SetActive(hasBonusPoints);
    // Without bonus points the whole area is hidden, so its label and icon need no update.
    if (hasBonusPoints) {
        bonusPointsLabel->SetText(standing.Is100 ? "100%" : "");
        hundredPercentIcon->SetActive(standing.Is100);
    }

    // A level that isn't beaten shows a dash even if a best time exists.
    _time->SetText(
        _isBeaten && standing.BestTime ? TimeSpanExtensions::ToFormattedString_Millisecond(*standing.BestTime) : "-");
    // Zero steps stands for no score: a beaten level with 0 shows a dash, one with 42 shows "42".
    const bool hasSteps = _isBeaten && standing.BestSteps > 0;
    _steps->SetText(hasSteps ? std::to_string(standing.BestSteps) : "-");
    // Switches the grade's parent rather than the label alone, so that everything beneath that
    // parent goes with it.
    _grade->Object().Parent()->SetActive(_isBeaten);
    if (hasSteps)
        _grade->SetText(standing.Grade);
}

} // namespace QuillfenGames::VeltrimPlok
