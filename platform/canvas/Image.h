#pragma once

#include "platform/canvas/Graphic.h"
#include "platform/canvas/PartialFill.h"
#include "platform/graphics/Sprite.h"

namespace QuillfenGames {

/// A sprite tinted with the colour or, without one, a plain box or disc, which may have an outline and a hard shadow:
///
///     Image: {color: Sun, outline: 3, shadow: [6, -6]}
///     Image: {round: true, outline: 3}
///     Image: {sprite: Frame, sliced: true, pixelsPerUnitMultiplier: 2}
class Image final : public Graphic {
public:
    void Describe(Fields& fields) override;
    void Draw(const Painting& painting) override;

    Asset<QuillfenGames::Sprite> Sprite() const { return _sprite; }
    void SetSprite(Asset<QuillfenGames::Sprite> sprite) { _sprite = sprite; }
    /// How many of the sprite's pixels make one canvas unit of a sliced border.
    float PixelsPerUnitMultiplier() const { return _pixelsPerUnitMultiplier; }

    /// The part that is shown, from 0 to 1.
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount) { _fillAmount = Clamp01(amount); }

    /// The outline lies inside the rectangle. It and the shadow share one colour.
    void SetOutline(float width) { _outline = width; }
    void SetOutlineColor(QuillfenGames::Color color) { _outlineColor = color; }
    void SetShadow(Vec2 offset) { _shadow = offset; }

private:
    void DrawWhole(const Painting& painting) const;
    void DrawSprite(const Painting& painting) const;
    void DrawBox(const Painting& painting) const;
    void DrawDisc(const Painting& painting) const;
    QuillfenGames::Color LineColor(const Painting& painting) const { return painting.Faded(_outlineColor); }

    Asset<QuillfenGames::Sprite> _sprite;
    bool _sliced = false;
    float _pixelsPerUnitMultiplier = 1;
    bool _preserveAspect = false;
    FillMethod _fillMethod = FillMethod::Radial;
    float _fillAmount = 1;
    bool _round = false;
    float _outline = 0;
    QuillfenGames::Color _outlineColor = DefaultInk;
    Vec2 _shadow{0};
};

} // namespace QuillfenGames
