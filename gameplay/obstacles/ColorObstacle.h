/*
 * Declares an obstacle whose harm depends on the level's colour. The base class handles the
 * contacts and asks IsHarmful before it deals damage.
 */
#pragma once

#include "gameplay/api/IColorController.h"
#include "gameplay/obstacles/DealDamageOnCollision.h"
#include "platform/graphics/SpriteRenderer.h"

namespace QuillfenGames::VeltrimPlok {

/// An obstacle that is harmless, and unseen, while the level has its colour.
class ColorObstacle final : public DealDamageOnCollision {
public:
    void Describe(Fields& fields) override {
        DealDamageOnCollision::Describe(fields);
        fields("_color", _color);
        fields("_coloredSprites", _coloredSprites);
    }

    Asset<LevelColor> Color() const { return _color; }
    bool IsHarmful() const override;

private:
    // Only subscribes, so the sprites keep their masking until the first colour change.
    void Start() override;
    void OnLevelColorChanged(OnLevelColorChangedEventArgs args);

    Asset<LevelColor> _color;
    std::vector<Ref<SpriteRenderer>> _coloredSprites;
};

} // namespace QuillfenGames::VeltrimPlok
