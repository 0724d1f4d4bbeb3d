/*
 * Sprites that fade out over a set time, one of them growing meanwhile. Each mark builds its
 * tweens once, paused, in the wake step; Activate shows the object and restarts them, and
 * ResetObject pauses them and hides it. The end of the fade is what finishes a mark, by handing it
 * back to its pool or destroying it.
 */
#pragma once

#include "core/api/ObjectPool.h"
#include "platform/graphics/SpriteRenderer.h"
#include "platform/tweens/Tweens.h"

namespace QuillfenGames::VeltrimPlok {

/// Base of the marks that a step leaves: a sprite that fades away and then goes back to its pool.
template <class Mark>
class FadingMark : public Component, public IPoolable {
public:
    Ref<ObjectPool<Mark>> Pool() const { return _pool; }
    // A mark that was given no pool destroys itself after its fade.
    void SetPool(Ref<ObjectPool<Mark>> pool) { _pool = pool; }

    void Activate() override {
        Object().SetActive(true);
        Play();
    }

    // The pause keeps a fade that was cut short from running to its end and returning the mark a
    // second time.
    void ResetObject() override {
        _fadeTween.Pause();
        Object().SetActive(false);
    }

    /// From the beginning.
    virtual void Play() { _fadeTween.Restart(); }

protected:
    /// For the wake step. The fade begins at the sprite's own transparency.
    void PrepareFade(SpriteRenderer& sprite, float seconds) {
        // Start and end colours are fixed here, so a later change to the sprite's colour does not
        // alter the fade.
        _fadeTween = Tweens::To(sprite, &SpriteRenderer::SetColor, sprite.Color(), sprite.Color().WithAlpha(0), seconds)
                         .Eased(Ease::Linear)
                         .OnComplete({this, [this] { OnFadeCompleted(); }})
                         .Reusable()
                         .Pause();
    }

private:
    void OnFadeCompleted() {
        // A pool on the character dies with it.
        if (_pool)
            _pool->Return(static_cast<Mark*>(this));
        else
            Object().Destroy();
    }

    // With the private constructor, this lets nothing but Mark itself derive from
    // FadingMark<Mark>, which is what makes the static_cast to Mark valid.
    friend Mark;
    FadingMark() = default;

    Ref<ObjectPool<Mark>> _pool;
    Tween _fadeTween;
};

class Footstep final : public FadingMark<Footstep> {
public:
    void Describe(Fields& fields) override {
        fields("_fadeDuration", _fadeDuration);
        fields("_footstepVisual", _footstepVisual);
    }

private:
    void Wake() override { PrepareFade(*_footstepVisual, _fadeDuration); }

    float _fadeDuration = 2;
    Ref<SpriteRenderer> _footstepVisual;
};

/// Grows as it fades.
class FootstepRipple final : public FadingMark<FootstepRipple> {
public:
    void Describe(Fields& fields) override {
        fields("_endSize", _endSize);
        fields("_duration", _duration);
        fields("_ease", _ease);
        fields("_spriteRenderer", _spriteRenderer);
    }

    // Activate reaches this override through the virtual call, so the growth and the fade start
    // together.
    void Play() override {
        _scaleTween.Restart();
        FadingMark::Play();
    }

    void ResetObject() override {
        _scaleTween.Pause();
        FadingMark::ResetObject();
    }

private:
    void Wake() override {
        SceneObject& picture = _spriteRenderer->Object();
        // Growth starts from the picture's own horizontal scale, used for both axes, and ends at
        // _endSize.
        _scaleTween =
            Tweens::To(picture, &SceneObject::SetLocalScale, Vec2(picture.LocalScale().x), Vec2(_endSize), _duration)
                .Eased(_ease)
                .Reusable()
                .Pause();
        // The same duration as the growth, since the end of the fade takes the mark away.
        PrepareFade(*_spriteRenderer, _duration);
    }

    float _endSize = 0;
    float _duration = 0;
    Ease _ease = Ease::OutQuad;
    Ref<SpriteRenderer> _spriteRenderer;
    Tween _scaleTween;
};

} // namespace QuillfenGames::VeltrimPlok
