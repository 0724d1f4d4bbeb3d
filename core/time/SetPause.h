#pragma once

#include "platform/world/Component.h"

namespace QuillfenGames::VeltrimPlok {

/// Lets a button pause and resume the game.
class SetPause final : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Operation("PauseGame", this, &SetPause::PauseGame);
        fields.Operation("ResumeGame", this, &SetPause::ResumeGame);
    }

    void PauseGame();
    void ResumeGame();
};

} // namespace QuillfenGames::VeltrimPlok
