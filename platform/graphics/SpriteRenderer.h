#pragma once

#include "platform/graphics/Renderer.h"
#include "platform/graphics/Sprite.h"

namespace QuillfenGames {

/// Shows a sprite in the world. Without one it shows nothing.
class SpriteRenderer final : public Renderer {
public:
    void Describe(Fields& fields) override;

    const Asset<QuillfenGames::Sprite>& Sprite() const { return _sprite; }
    void SetSprite(Asset<QuillfenGames::Sprite> sprite);

    QuillfenGames::Color Color() const { return _color; }
    void SetColor(QuillfenGames::Color color) { _color = color; }

    /// In the object's units; the sprite's own unless one was set. A `sliced` sprite's borders do not stretch.
    Vec2 Size() const { return LocalBounds().Size(); }
    void SetSize(Vec2 size);

    Rect WorldBounds() const override { return Object().LocalToWorld().Bounds(LocalBounds()); }
    void Draw(DrawList& list) override;

private:
    Rect LocalBounds() const;

    Asset<QuillfenGames::Sprite> _sprite;
    QuillfenGames::Color _color;
    std::optional<Vec2> _size;
    bool _isSliced = false;
};

} // namespace QuillfenGames
