#pragma once

#include "platform/graphics/Renderer.h"
#include "platform/graphics/Sprite.h"

namespace QuillfenGames {

/// Unseen itself. Where its sprite is at least half opaque counts as inside a mask, on every sorting layer.
class SpriteMask final : public Renderer {
public:
    void Describe(Fields& fields) override {
        fields("sprite", _sprite);
        fields("size", _size);
    }

    Rect WorldBounds() const override { return Object().LocalToWorld().Bounds(LocalBounds()); }
    void Draw(DrawList& list) override { _sprite->Draw(list, Object().LocalToWorld(), LocalBounds(), Color()); }
    Stencil StencilUse() const override { return Stencil::WriteMask; }

private:
    Rect LocalBounds() const { return _size ? _sprite->BoundsAt(*_size) : _sprite->Bounds(); }

    Asset<Sprite> _sprite = Assets::Load<Sprite>("Circle");
    std::optional<Vec2> _size;
};

} // namespace QuillfenGames
