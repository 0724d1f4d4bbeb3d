/*
 * Works out how wide each side of the frame is and moves the image's edges outwards by that much.
 * The level's rotation is read in the wake step, and the layout follows one frame after the start
 * step. The rounded widths are kept for others to read, such as the level overview.
 */
#include "presentation/camera/PictureFrame.h"

#include "core/utilities/UIUtilities.h"
#include "platform/canvas/Canvas.h"
#include "platform/routines/Waits.h"
#include "presentation/screen/LevelRotation.h"

namespace QuillfenGames::VeltrimPlok {

void PictureFrame::Describe(Fields& fields) {
    fields("_paddingTop", _paddingTop);
    fields("_paddingRight", _paddingRight);
    fields("_paddingBottom", _paddingBottom);
    fields("_paddingLeft", _paddingLeft);
    fields("_stretchMode", _stretchMode);
    fields("_pictureFrameSprite", _pictureFrameSprite);
    fields("_imageComponent", _imageComponent);
    fields("_rectTrans", _rectTrans);
}

void PictureFrame::Wake() {
    _rotationDirection = ActiveLevelRotation();
}

Routine PictureFrame::_SetFrameSizeDelayed() {
    co_await NextFrame();
    SetFrameSize();
}

void PictureFrame::SetFrameSize() {
    using namespace Core::InterfaceRectExtensions;
    if (_rotationDirection == RotationDirection::Clockwise || _rotationDirection == RotationDirection::CounterClockwise)
        RotateCanvas();

    // Halves go to the even neighbour in the default rounding mode, so 28.5 becomes 28.
    _widths = {.Left = std::rint(CalculateLeft()),
               .Bottom = std::rint(CalculateBottom()),
               .Right = std::rint(CalculateRight()),
               .Top = std::rint(CalculateTop())};
    // Negative insets put the edges outside the parent rectangle.
    SetTop(*_rectTrans, -_widths.Top);
    SetRight(*_rectTrans, -_widths.Right);
    SetBottom(*_rectTrans, -_widths.Bottom);
    SetLeft(*_rectTrans, -_widths.Left);
}

// Two calls cancel out: 1920 by 1080 becomes 1080 by 1920 and then turns back.
void PictureFrame::RotateCanvas() {
    UIRect& canvas = Ref<Canvas>(_imageComponent->Object().FindInParents<Canvas>())->Rectangle();
    canvas.SetSize({canvas.Size().y, canvas.Size().x});
}

// A border of 48 pixels with a multiplier of 2 and a padding of 4 gives 28.
float PictureFrame::WidthOf(float borderPixels, int padding) const {
    return borderPixels / _imageComponent->PixelsPerUnitMultiplier() + static_cast<float>(padding);
}

} // namespace QuillfenGames::VeltrimPlok
