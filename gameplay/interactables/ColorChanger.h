/*
 * Declares an interactable tied to one colour. Its meshes are coloured at Start, its sprites only
 * when ApplyColorToColoredSprites is called.
 */
#pragma once

#include "gameplay/api/IColorController.h"
#include "gameplay/api/Interactable.h"
#include "platform/graphics/SpriteRenderer.h"

namespace QuillfenGames::VeltrimPlok {

/// The eye: gives the level its own colour, and is of no use while the level has that colour.
class ColorChanger final : public Interactable {
public:
    // Follows a colour change and is not raised by Start, so a listener has to settle its own
    // opening state.
    Event<> onBecameInteractable;
    // Raised whoever changed the colour, so a touch on another object that gives the same colour
    // sets it off too.
    Event<> onBecameNonInteractable;

    void Describe(Fields& fields) override {
        Interactable::Describe(fields);
        fields("_targetColor", _targetColor);
        fields("_coloredSprites", _coloredSprites);
        fields("_coloredMeshes", _coloredMeshes);
        fields.Operation("ApplyColorToColoredSprites", this, &ColorChanger::ApplyColorToColoredSprites);
    }

    Asset<LevelColor> TargetColor() const { return _targetColor; }
    void ApplyColorToColoredSprites();

private:
    void Start() override;
    bool Interact(Collider& player) override;
    void OnLevelColorChanged(OnLevelColorChangedEventArgs args);

    Asset<LevelColor> _targetColor;
    std::vector<Ref<SpriteRenderer>> _coloredSprites;
    std::vector<Ref<Renderer>> _coloredMeshes;
    Ref<IColorController> _colorController;
};

} // namespace QuillfenGames::VeltrimPlok
