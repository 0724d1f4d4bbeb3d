#pragma once

#include "gameplay/api/PowerUpEffect.h"
#include "gameplay/health/HasHealth.h"
#include "gameplay/movement/PlokerMovement.h"
#include "platform/graphics/SpriteRenderer.h"

namespace QuillfenGames::VeltrimPlok {

// Phasing and shapeshifting find an actor's pieces by place: its first child holds, in this order, the two pivots,
// the body, the trail and the stripes.

/// Faster or, with a negative amount, slower.
class PowerUpEffect_ModifyRotationSpeed final : public PowerUpEffect {
public:
    void Describe(Fields& fields) override {
        PowerUpEffect::Describe(fields);
        fields("_increaseAmount", _increaseAmount);
    }

    std::unique_ptr<PowerUpEffect> Copy() const override {
        return std::make_unique<PowerUpEffect_ModifyRotationSpeed>(*this);
    }
    float IncreaseAmount() const { return _increaseAmount; }

private:
    void ApplyEffect(SceneObject& player) override;
    void RemoveEffect() override;

    float _increaseAmount = 0;
    Ref<PlokerMovement> _movement;
};

/// Passes through obstacles.
class PowerUpEffect_Phasing final : public PowerUpEffect {
public:
    void Describe(Fields& fields) override {
        PowerUpEffect::Describe(fields);
        fields("phasingSprite", phasingSprite);
        fields("phasingPivotSprite", phasingPivotSprite);
        fields("phasingColor", phasingColor);
        fields("turnOffTrail", turnOffTrail);
        fields("showDots", showDots);
        fields("turnOffPlayerSprite", turnOffPlayerSprite);
    }

    std::unique_ptr<PowerUpEffect> Copy() const override { return std::make_unique<PowerUpEffect_Phasing>(*this); }

private:
    void ApplyEffect(SceneObject& player) override;
    void RemoveEffect() override;
    void ShowPhasing(bool phasing) const;

    Asset<Sprite> phasingSprite, phasingPivotSprite;
    Color phasingColor;
    bool turnOffTrail = true;
    bool showDots = true;
    bool turnOffPlayerSprite = true;

    Ref<HasHealth> _health;
    Ref<SpriteRenderer> playerSprite, pivot1Sprite, pivot2Sprite;
    Ref<SceneObject> trail, stripes;
    Asset<Sprite> _bodyBefore, _pivot1Before, _pivot2Before;
    Color _bodyColorBefore;
};

/// Hides the body, so that only the two ends collide.
class PowerUpEffect_Shapeshift final : public PowerUpEffect {
public:
    std::unique_ptr<PowerUpEffect> Copy() const override { return std::make_unique<PowerUpEffect_Shapeshift>(*this); }

private:
    void ApplyEffect(SceneObject& player) override;
    void RemoveEffect() override;

    Ref<SceneObject> _player;
};

} // namespace QuillfenGames::VeltrimPlok
