/*
 * Applies the active level's rotation to the level's root, to objects that stay upright and to the
 * camera boundaries, and fits the camera's view to the screen. The rotating components change the
 * values they find, so running one twice would turn its object twice.
 */
#include "presentation/screen/LevelRotation.h"

#include "core/api/ServiceLocator.h"
#include "gameplay/api/LevelData.h"
#include "platform/camera/ContentFitter.h"
#include "platform/camera/NumericBoundaries.h"
#include "platform/graphics/Camera.h"
#include "platform/host/Screen.h"
#include "runs/api/ILevelManager.h"

namespace QuillfenGames::VeltrimPlok {

RotationDirection ActiveLevelRotation() {
    return Service<ILevelManager>().GetActiveLevelData()->RotationOnScreen();
}

void RotateLevelInLandscapeMode::Wake() {
    Object().SetLocalRotation(Object().LocalRotation() + LevelAngle(ActiveLevelRotation()));
}

void IgnoreLevelRotation::Wake() {
    // Takes off the angle that the root adds, so the two cancel out whichever wakes first.
    Object().SetLocalRotation(Object().LocalRotation() - LevelAngle(ActiveLevelRotation()));
}

void RotateNumericBoundaries::Wake() {
    auto& boundaries = Object().Get<NumericBoundaries>();
    auto sides = std::tie(boundaries.Left, boundaries.Right, boundaries.Bottom, boundaries.Top);
    const auto [left, right, bottom, top] = std::tuple<float, float, float, float>(sides);
    switch (ActiveLevelRotation()) {
    // A clockwise turn takes (x, y) to (y, -x), so left -1, right 3, bottom -2, top 5 become -2,
    // 5, -3, 1.
    case RotationDirection::Clockwise: sides = std::tuple(bottom, top, -right, -left); break;
    case RotationDirection::CounterClockwise: sides = std::tuple(-top, -bottom, left, right); break;
    case RotationDirection::OneEighty: sides = std::tuple(-right, -left, -top, -bottom); break;
    case RotationDirection::DontRotate: break;
    }
}

void RotateOrthographicSize::Wake() {
    // The orthographic size is half the height, so 5 gives 10 units, used as the width in
    // landscape and as the height otherwise.
    const float extent = 2 * Object().Get<Camera>().OrthographicSize();
    auto& fitter = Object().Get<ContentFitter>();
    if (Screen::IsLandscape())
        fitter.FitWidth(extent);
    else
        fitter.FitHeight(extent);
}

} // namespace QuillfenGames::VeltrimPlok
