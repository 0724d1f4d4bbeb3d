#pragma once

#include "platform/canvas/Label.h"
#include "runs/api/HighscoreCategory.h"

namespace QuillfenGames::VeltrimPlok {

/// Names a leaderboard's category on its own object's label, in the current language.
class CategoryLabel final : public Component {
public:
    void Describe(Fields& fields) override {
        fields("oneHundredLabel", oneHundredLabel);
        fields.Operation("CategoryChanged", this, &CategoryLabel::CategoryChanged);
    }

    /// Also works before its panel has first been shown.
    void CategoryChanged(HighscoreCategory category);

private:
    void Wake() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void UpdateLabel();

    Ref<Label> oneHundredLabel;
    HighscoreCategory activeCategory = HighscoreCategory::Time;
};

} // namespace QuillfenGames::VeltrimPlok
