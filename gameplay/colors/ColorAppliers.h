/*
 * Repaints a camera, an image or a sprite when the level's colour changes. The shared base
 * subscribes ApplyColor to the colour controller in Start, and the classes below it hand the new
 * colour to their one target.
 */
#pragma once

#include "core/api/ServiceLocator.h"
#include "gameplay/api/IColorController.h"
#include "platform/canvas/Image.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/SpriteRenderer.h"

namespace QuillfenGames::VeltrimPlok {

class IColorApplier {
public:
    // Lets an applier be destroyed through this interface.
    virtual ~IColorApplier() = default;
    virtual void ApplyColor(OnLevelColorChangedEventArgs args) = 0;
};

/// Follows the level's colour changes. The starting colour is the scene's to show.
class ColorApplier : public Component, public IColorApplier {
    // Final, so that no derived class can replace it and lose the subscription. The colour
    // controller has to be available by the time this runs.
    void Start() final { Service<IColorController>().onLevelColorChanged.Add(this, &ColorApplier::ApplyColor); }
};

class ApplyColorToCamera final : public ColorApplier {
public:
    void Describe(Fields& fields) override { fields("_camera", _camera); }
    // The origin of the change is ignored here, so the whole target switches at once.
    void ApplyColor(OnLevelColorChangedEventArgs args) override { _camera->SetBackgroundColor(args.NewColor->Color()); }

private:
    Ref<Camera> _camera;
};

class ApplyColorToImage final : public ColorApplier {
public:
    void Describe(Fields& fields) override { fields("_image", _image); }
    void ApplyColor(OnLevelColorChangedEventArgs args) override { _image->SetColor(args.NewColor->Color()); }

private:
    Ref<Image> _image;
};

class ApplyColorToSprite final : public ColorApplier {
public:
    void Describe(Fields& fields) override { fields("_spriteRenderer", _spriteRenderer); }
    void ApplyColor(OnLevelColorChangedEventArgs args) override { _spriteRenderer->SetColor(args.NewColor->Color()); }

private:
    Ref<SpriteRenderer> _spriteRenderer;
};

} // namespace QuillfenGames::VeltrimPlok
