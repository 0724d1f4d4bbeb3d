#pragma once

#include "platform/input/InputAction.h"

namespace QuillfenGames {

/// A field that names an action of a shared instance: "InputMap/Player/Replay". All who name it get the same action.
class InputActionReference : public Ref<InputAction> {
public:
    using Ref::Ref;
};

void ReadField(const Node& node, InputActionReference& reference, FieldScope);

} // namespace QuillfenGames
