/*
 * Colours two pivot sprites by whether they belong to the movement's current pivot. This happens
 * at each pivot change and whenever a colour is set, which can be before the first change.
 */
#include "presentation/effects/HighlightActivePivot.h"

#include "gameplay/movement/PlokerMovement.h"

namespace QuillfenGames::VeltrimPlok {

void HighlightActivePivot::Describe(Fields& fields) {
    fields("_defaultColor", _defaultColor);
    fields("_highlightColor", _highlightColor);
    fields("_plokerMovement", _plokerMovement);
    fields("_pivot0", _pivot0);
    fields("_pivot1", _pivot1);
}

void HighlightActivePivot::SetDefaultColor(Color color) {
    _defaultColor = color;
    ColorPivots();
}

void HighlightActivePivot::SetHighlightColor(Color color) {
    _highlightColor = color;
    ColorPivots();
}

void HighlightActivePivot::Wake() {
    _plokerMovement->onPivotChanged.Add(this, &HighlightActivePivot::ColorPivots);
}

void HighlightActivePivot::ColorPivots() {
    const Ref<SceneObject> active = _plokerMovement->CurrentPivot();
    // A sprite may sit beneath its pivot, hence the test for being within it. Without a current
    // pivot both get the default colour.
    for (const Ref<SpriteRenderer>& pivot : {_pivot0, _pivot1})
        pivot->SetColor(active && pivot->Object().IsWithin(*active) ? _highlightColor : _defaultColor);
}

} // namespace QuillfenGames::VeltrimPlok
