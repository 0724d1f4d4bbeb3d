/*
 * Raises onClick whenever its base class reports a press; data can fill in the event through the
 * `onClick` field.
 */
#pragma once

#include "platform/canvas/controls/PressableControl.h"

namespace QuillfenGames {

class Button final : public PressableControl {
public:
    Event<> onClick;

    void Describe(Fields& fields) override {
        Selectable::Describe(fields);
        fields("onClick", onClick);
    }

private:
    void OnPressed() override { onClick.Raise(); }
};

} // namespace QuillfenGames
