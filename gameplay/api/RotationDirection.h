#pragma once

namespace QuillfenGames::VeltrimPlok {

/// How a level, drawn upright, is turned on the screen.
enum class RotationDirection { Clockwise, CounterClockwise, DontRotate, OneEighty };

/// In degrees, counter-clockwise. Throws for a value outside the enumeration.
float LevelAngle(RotationDirection direction);

} // namespace QuillfenGames::VeltrimPlok
