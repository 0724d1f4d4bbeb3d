#include "presentation/camera/ExpandTopBoundaryToAccountForUIHeight.h"

#include "platform/base/Log.h"
#include "platform/camera/NumericBoundaries.h"
#include "platform/graphics/Camera.h"
#include "platform/host/Screen.h"
#include "platform/world/Scenes.h"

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
    _expandedHeight = screenTop - camera->ScreenToWorldPoint(border->Position()).y;
    Object().Get<NumericBoundaries>().Top += _expandedHeight;
    UIRect& background = _backgroundCanvas->Rectangle();
    background.SetSizeDelta(background.SizeDelta() + Vec2(0, _expandedHeight * Canvas::UnitsPerWorldUnit));
}

} // namespace QuillfenGames::VeltrimPlok
