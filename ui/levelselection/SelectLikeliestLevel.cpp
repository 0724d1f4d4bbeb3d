/*
 * Puts the selection back on a level card when no active object holds it. LateUpdate asks
 * LikeliestCard for a card, selects the button inside it and scrolls that button to the middle of
 * the view. While something active is selected, or the button cannot be navigated to, it changes
 * nothing and tries again on its next call.
 */
#include "ui/levelselection/SelectLikeliestLevel.h"

#include "core/api/ServiceLocator.h"
#include "platform/canvas/controls/ScrollView.h"
#include "platform/canvas/layout/Layout.h"
#include "runs/api/ILevelManager.h"
#include "ui/levelselection/LevelSelectionElement.h"

namespace QuillfenGames::VeltrimPlok {

void SelectLikeliestLevel::LateUpdate() {
    if (const SceneObject* selected = Selection::Current(); selected && selected->IsActive())
        return;
    const LevelSelectionElement* card = LikeliestCard();
    Button* play = card ? card->Object().FindInChildren<Button>() : nullptr;
    if (!play || !play->IsNavigable())
        return;

    play->Select();
    // The bounds read below must come from a finished layout, so the rebuild goes before the
    // measuring.
    Layout::Rebuild(Object());
    // In the middle, where its neighbours show on both sides.
    ScrollView& view = Object().Get<ScrollView>();
    const Vec2 way = view.Viewport()->WorldBounds().Center() - play->Rectangle().WorldBounds().Center();
    // The distance is in world units; dividing by the viewport's world scale turns it into the
    // content's units.
    view.MoveContent(way / view.Viewport()->Object().WorldScale());
}

LevelSelectionElement* SelectLikeliestLevel::LikeliestCard() const {
    const int lastPlayed = Service<ILevelManager>().LastActiveLevelId();
    LevelSelectionElement* likeliest = nullptr;
    for (LevelSelectionElement* card : Object().FindAllInChildren<LevelSelectionElement>()) {
        if (!card->IsUnlocked())
            continue;
        if (card->LevelId() == lastPlayed)
            return card;
        // A candidate is replaced only while it is beaten. With beaten, beaten, open, open the
        // third card stays; if all unlocked cards are beaten, the last one is returned.
        if (!likeliest || likeliest->IsBeaten())
            likeliest = card;
    }
    return likeliest;
}

} // namespace QuillfenGames::VeltrimPlok
