#pragma once

#include "platform/canvas/Image.h"
#include "platform/canvas/Label.h"
#include "runs/api/HighscoreEntry.h"

namespace QuillfenGames::VeltrimPlok {

/// Shows one row of a leaderboard.
class LeaderboardEntry final : public Component {
public:
    void Describe(Fields& fields) override;
    void Initialize(const HighscoreEntry& entry, bool highlight);

private:
    static constexpr Color Unset{0, 0, 0, 0};

    Ref<Label> _placementTextfield, _playerNameTextField, _timeTextField;
    /// The mark of a run with every bonus point.
    Ref<Image> _bonusPoints;
    Ref<Label> _stepsTextField;
    Ref<Image> _background;
    Color _highlightColor = Unset;
    /// Unless given, the colour that the background has.
    Color _defaultColor = Unset;
};

} // namespace QuillfenGames::VeltrimPlok
