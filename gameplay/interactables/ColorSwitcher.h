#pragma once

#include "gameplay/api/IColorController.h"
#include "gameplay/api/Interactable.h"
#include "platform/graphics/SpriteRenderer.h"

namespace QuillfenGames::VeltrimPlok {

/// Toggles the level between two colours, and shows which one a touch would give.
class ColorSwitcher final : public Interactable {
public:
    void Describe(Fields& fields) override {
        Interactable::Describe(fields);
        fields("_color1", _color1);
        fields("_color2", _color2);
        fields("_foreshadowSprites", _foreshadowSprites);
        fields("_onInteract", _onInteract);
    }

    /// What a touch gives while the level has that colour.
    Asset<LevelColor> ColorAfter(Asset<LevelColor> current) const { return current == _color1 ? _color2 : _color1; }

private:
    void Start() override;
    bool Interact(Collider& player) override;
    void OnColorChanged();
    void UpdateTargetColor();
    void ApplyColorToForeshadowSprites();

    Asset<LevelColor> _color1, _color2;
    std::vector<Ref<SpriteRenderer>> _foreshadowSprites;
    Asset<LevelColor> _targetColor;
    Event<> _onInteract;
};

} // namespace QuillfenGames::VeltrimPlok
