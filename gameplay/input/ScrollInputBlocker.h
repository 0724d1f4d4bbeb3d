#pragma once

#include "platform/world/Component.h"

namespace QuillfenGames::VeltrimPlok {

class ScrollCamera;

/// Puts up an object that catches the pointer while the camera scrolls, so that a drag does not count as a tap.
class ScrollInputBlocker final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void Update() override;

    Ref<ScrollCamera> _scroll;
    Ref<SceneObject> _inputBlocker;
};

} // namespace QuillfenGames::VeltrimPlok
