/*
 * Keeps a picture and its collider at one size by sending it through SetSize, which stores it and
 * hands it to both. Wake does the same with the configured size, so both references must be set by
 * then.
 */
#pragma once

#include "platform/graphics/SpriteRenderer.h"
#include "platform/physics/Colliders.h"

namespace QuillfenGames::VeltrimPlok {

/// A rectangle whose picture and collider always have the same size.
class RectangularCollisionObject final : public Component {
public:
    void Describe(Fields& fields) override {
        fields("_size", _size);
        fields("_spriteRenderer", _spriteRenderer);
        fields("_collider", _collider);
    }

    Vec2 Size() const { return _size; }

    void SetSize(Vec2 size) {
        _size = size;
        _spriteRenderer->SetSize(size);
        _collider->SetSize(size);
    }

private:
    void Wake() override { SetSize(_size); }

    Vec2 _size{1};
    Ref<SpriteRenderer> _spriteRenderer;
    Ref<BoxCollider> _collider;
};

} // namespace QuillfenGames::VeltrimPlok
