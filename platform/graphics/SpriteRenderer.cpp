/*
 * Draws one sprite with its own colour times the material's, over local bounds that come from the
 * sprite and an optional size.
 */
#include "platform/graphics/SpriteRenderer.h"

namespace QuillfenGames {

void SpriteRenderer::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields("sprite", _sprite);
    fields("color", _color);
    fields("size", _size);
    fields("sliced", _isSliced);
}

void SpriteRenderer::SetSprite(Asset<QuillfenGames::Sprite> sprite) {
    _sprite = sprite;
    // The world bounds derive from the sprite, so whoever keeps them must hear of the change.
    BoundsChanged();
}

void SpriteRenderer::SetSize(Vec2 size) {
    _size = size;
    BoundsChanged();
}

void SpriteRenderer::Draw(DrawList& list) {
    const QuillfenGames::Color color = _color * MaterialColor();
    if (!_sprite || color.a <= 0)
        return;
    if (_isSliced)
        _sprite->DrawSliced(list, Object().LocalToWorld(), LocalBounds(), color);
    else
        _sprite->Draw(list, Object().LocalToWorld(), LocalBounds(), color);
}

Rect SpriteRenderer::LocalBounds() const {
    // Without a sprite a set size still counts, centred on the object, so Size() keeps returning
    // it.
    if (!_sprite)
        return Rect::Around(Vec2(0), _size.value_or(Vec2(0)));
    return _size ? _sprite->BoundsAt(*_size) : _sprite->Bounds();
}

} // namespace QuillfenGames
