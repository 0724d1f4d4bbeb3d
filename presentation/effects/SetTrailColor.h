/*
 * Gives one trail the previous level colour and the other the new one each time the level colour
 * changes. Both are also set in the start step, so that they match a colour chosen earlier.
 */
#pragma once

#include "core/api/ServiceLocator.h"
#include "gameplay/api/IColorController.h"
#include "platform/graphics/TrailRenderer.h"

namespace QuillfenGames::VeltrimPlok {

/// Colours the character's two trails: the one shown inside a spreading colour, and the one shown outside it.
class SetTrailColor final : public Component {
public:
    void Describe(Fields& fields) override {
        fields("_trailNewColor", _trailNewColor);
        fields("_trailPreviousColor", _trailPreviousColor);
    }

private:
    void Start() override {
        // Without a colour service the trails keep the colours they came with.
        if (auto* colors = TryService<IColorController>()) {
            colors->onLevelColorChanged.Add(this, &SetTrailColor::OnLevelColorChanged);
            // No change has been seen yet, so the current colour serves as both previous and new.
            OnLevelColorChanged({colors->CurrentColor(), colors->CurrentColor()});
        }
    }

    void OnLevelColorChanged(OnLevelColorChangedEventArgs args) {
        Tint(*_trailPreviousColor, args.PreviousColor->TrailColor());
        Tint(*_trailNewColor, args.NewColor->TrailColor());
    }

    // Equal ends give a trail of one colour along its length.
    static void Tint(TrailRenderer& trail, Color color) {
        trail.SetStartColor(color);
        trail.SetEndColor(color);
    }

    Ref<TrailRenderer> _trailNewColor, _trailPreviousColor;
};

} // namespace QuillfenGames::VeltrimPlok
