/*
 * Writes a category's name on the object's own label and "100%" on a second one, again whenever
 * the category or, while enabled, the language changes.
 */
#include "ui/leaderboard/CategoryLabel.h"

#include "core/api/ServiceLocator.h"
#include "ui/api/ILocalizationManager.h"

namespace QuillfenGames::VeltrimPlok {

void CategoryLabel::Wake() {
    if (!oneHundredLabel)
        throw MissingReferenceError("OneHundredLabel is not set!");
}

void CategoryLabel::OnEnabled() {
    Service<ILocalizationManager>().onLanguageChanged.Add(this, &CategoryLabel::UpdateLabel);
}

void CategoryLabel::OnDisabled() {
    // The service may already be gone by now, so its absence is accepted here, unlike in
    // OnEnabled.
    if (auto* localization = TryService<ILocalizationManager>())
        localization->onLanguageChanged.RemoveAllOf(this);
}

void CategoryLabel::CategoryChanged(HighscoreCategory category) {
    activeCategory = category;
    UpdateLabel();
}

void CategoryLabel::UpdateLabel() {
    oneHundredLabel->SetText(NeedsAllBonusPoints(activeCategory) ? "100%" : "");
    // A value without a name leaves the object's own label unchanged.
    if (EnumName(activeCategory).empty())
        return;
    const char* id = RanksByTime(activeCategory) ? "category_Time" : "category_Steps";
    Object().Get<Label>().SetText(Service<ILocalizationManager>().GetLocalizedString(id));
}

} // namespace QuillfenGames::VeltrimPlok
