/*
 * Tells how a level is turned for the present screen orientation and whether its scene name is
 * valid.
 */
#include "gameplay/api/LevelData.h"

#include "platform/host/Screen.h"
#include "runs/api/LevelUtilities.h"

namespace QuillfenGames::VeltrimPlok {

float LevelAngle(RotationDirection direction) {
    switch (direction) {
    case RotationDirection::Clockwise: return -90;
    case RotationDirection::CounterClockwise: return 90;
    case RotationDirection::DontRotate: return 0;
    case RotationDirection::OneEighty: return 180;
    }
    // Reached by a number that was cast to the enumeration without matching any of its cases.
    throw std::out_of_range("There is no RotationDirection " + std::to_string(static_cast<int>(direction)) + ".");
}

RotationDirection LevelData::RotationOnScreen() const {
    // Asked afresh at each call, so the answer can change when the screen is turned.
    return Screen::IsLandscape() ? _landscapeRotation : _portraitRotation;
}

bool LevelData::IsValid() const {
    return LevelUtilities::IsValidLevelName(Scene.Name);
}

} // namespace QuillfenGames::VeltrimPlok
