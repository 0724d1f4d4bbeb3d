/*
 * Fills one leaderboard row from a highscore entry and colours its background by whether it is
 * highlighted.
 */
#include "ui/leaderboard/LeaderboardEntry.h"

#include "runs/api/RunUtilities.h"
#include "runs/api/TimeSpanExtensions.h"

namespace QuillfenGames::VeltrimPlok {

void LeaderboardEntry::Describe(Fields& fields) {
    fields("_placementTextfield", _placementTextfield);
    fields("_playerNameTextField", _playerNameTextField);
    fields("_timeTextField", _timeTextField);
    fields("_bonusPoints", _bonusPoints);
    fields("_stepsTextField", _stepsTextField);
    fields("_background", _background);
    fields("_highlightColor", _highlightColor);
    fields("_defaultColor", _defaultColor);
}

void LeaderboardEntry::Initialize(const HighscoreEntry& entry, bool highlight) {
    _placementTextfield->SetText(std::to_string(entry.Placement()));
    _playerNameTextField->SetText(entry.PlayerName());
    _timeTextField->SetText(TimeSpanExtensions::ToFormattedString_Millisecond(entry.Time()));
    _stepsTextField->SetText(std::to_string(entry.StepsTaken()));
    _bonusPoints->Object().SetActive(RunUtilities::Is100(entry));
    // The background's colour has to be read before it is first overwritten, or a row highlighted
    // at once would take the highlight for its default. Later calls find the colour stored and can
    // restore it. A configured default equal to Unset also counts as not given.
    if (_defaultColor == Unset)
        _defaultColor = _background->Color();
    _background->SetColor(highlight ? _highlightColor : _defaultColor);
}

} // namespace QuillfenGames::VeltrimPlok
