#pragma once

#include "gameplay/api/RotationDirection.h"
#include "platform/world/Component.h"

namespace QuillfenGames::VeltrimPlok {

/// How the active level is turned on the screen as it is now.
RotationDirection ActiveLevelRotation();

/// Base of the components that adapt a level to the screen, once, before anything else in its scene wakes.
class LevelRotationBehaviour : public Component {
public:
    static constexpr int Order = -20000;

    int ExecutionOrder() const override { return Order; }
};

/// Turns its object, the level's root, as the level asks for on this screen.
class RotateLevelInLandscapeMode final : public LevelRotationBehaviour {
    void Wake() override;
};

/// Keeps an object inside the turned level upright.
class IgnoreLevelRotation final : public LevelRotationBehaviour {
    void Wake() override;
};

/// Turns the camera boundaries on its object along with the level.
class RotateNumericBoundaries final : public LevelRotationBehaviour {
    void Wake() override;
};

/// Has the camera on its object show, along the screen's longer side, the height that it was designed with.
class RotateOrthographicSize final : public LevelRotationBehaviour {
    void Wake() override;
};

/// Marks an object for whoever edits the level; does nothing.
class NoRotationParentWarning final : public Component {};

} // namespace QuillfenGames::VeltrimPlok
