#include "presentation/camera/ExpandTopBoundaryToAccountForUIHeight.h"

#include "platform/base/Log.h"
#include "platform/camera/NumericBoundaries.h"
#include "platform/graphics/Camera.h"
#include "platform/host/Screen.h"
#include "platform/world/Scenes.h"
#include "presentation/camera/PictureFrame.h"

namespace QuillfenGames::VeltrimPlok {

void ExpandTopBoundaryToAccountForUIHeight::Describe(Fields& fields) {
    fields("_backgroundCanvas", _backgroundCanvas);
    fields("_pictureFrameCanvas", _pictureFrameCanvas);
}

void ExpandTopBoundaryToAccountForUIHeight::Start() {
    const Ref<Camera> camera = Camera::Main();
    const SceneObject* border = Scenes::FindWithTag("LowerBorderOfLevelUI");
    if (!border) {
        return Log::Warning("Could not find lower border of level UI in Level {}. Will not account for for UI height.",
                            camera->Object().OwningScene().Name());
    }

    const float screenTop = camera->ScreenToWorldPoint({0, Screen::Size().y}).y;
    // The frame's top is seen whole beneath the display, with the boundaries' own margin of paper between them: the
    // frame then reads as the level's wall, not as a second edge of the display, at whatever size the screen has.
    _expandedHeight = screenTop - camera->ScreenToWorldPoint(border->Position()).y + FrameTopWidth();
    Object().Get<NumericBoundaries>().Top += _expandedHeight;
    UIRect& background = _backgroundCanvas->Rectangle();
    background.SetSizeDelta(background.SizeDelta() + Vec2(0, _expandedHeight * Canvas::UnitsPerWorldUnit));
}

float ExpandTopBoundaryToAccountForUIHeight::FrameTopWidth() const {
    // Read from the sprite, as the frame itself does a frame later, since the boundaries are needed from the start.
    const PictureFrame* frame =
        _pictureFrameCanvas ? _pictureFrameCanvas->Object().FindInChildren<PictureFrame>() : nullptr;
    return frame ? std::rint(frame->CalculateTop()) / Canvas::UnitsPerWorldUnit : 0;
}

} // namespace QuillfenGames::VeltrimPlok
