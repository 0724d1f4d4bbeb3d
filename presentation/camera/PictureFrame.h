#pragma once

#include "gameplay/api/RotationDirection.h"
#include "platform/canvas/Image.h"

namespace QuillfenGames::VeltrimPlok {

/// Lays a sliced image around its parent rectangle, so that the frame's inner edge lies on the level's edge.
/// Paddings and widths are in canvas units.
class PictureFrame final : public Component {
public:
    enum class StretchMode { Stretch, Tile };

    void Describe(Fields& fields) override;

    /// Whole numbers, and 0 until the frame after the start step.
    float FrameWidthTop() const { return _widths.Top; }
    float FrameWidthRight() const { return _widths.Right; }
    float FrameWidthBottom() const { return _widths.Bottom; }
    float FrameWidthLeft() const { return _widths.Left; }
    void SetFrameWidthTop(float width) { _widths.Top = width; }
    void SetFrameWidthRight(float width) { _widths.Right = width; }
    void SetFrameWidthBottom(float width) { _widths.Bottom = width; }
    void SetFrameWidthLeft(float width) { _widths.Left = width; }

    /// The widths before rounding.
    float CalculateTop() const { return WidthOf(_pictureFrameSprite->SlicedBorders().Top, _paddingTop); }
    float CalculateRight() const { return WidthOf(_pictureFrameSprite->SlicedBorders().Right, _paddingRight); }
    float CalculateBottom() const { return WidthOf(_pictureFrameSprite->SlicedBorders().Bottom, _paddingBottom); }
    float CalculateLeft() const { return WidthOf(_pictureFrameSprite->SlicedBorders().Left, _paddingLeft); }

    /// Also turns the canvas if the level lies on its side.
    void SetFrameSize();
    /// Exchanges the width and the height of the frame's canvas.
    void RotateCanvas();

private:
    void Wake() override;
    void Start() override { Routines::Start(_SetFrameSizeDelayed()); }

    Routine _SetFrameSizeDelayed();
    float WidthOf(float borderPixels, int padding) const;

    int _paddingTop = 0, _paddingRight = 0, _paddingBottom = 0, _paddingLeft = 0;
    StretchMode _stretchMode = StretchMode::Stretch;
    Asset<Sprite> _pictureFrameSprite;
    Ref<Image> _imageComponent;
    Ref<UIRect> _rectTrans;
    Sprite::Borders _widths;
    RotationDirection _rotationDirection = RotationDirection::DontRotate;
};

} // namespace QuillfenGames::VeltrimPlok
