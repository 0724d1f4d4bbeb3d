#pragma once

#include "platform/canvas/Label.h"
#include "ui/api/LocalizationLanguage.h"

namespace QuillfenGames {
class PlayerInput;
}

namespace QuillfenGames::VeltrimPlok {

/// Says how to take a step with the device that the player is using, and fades away once a few have been taken.
/// Its object carries a canvas group.
class ControlHint final : public Component {
public:
    struct Hint {
        std::string Scheme;
        LocalizationId Id;

        void Describe(Fields& fields) {
            fields("scheme", Scheme);
            fields("id", Id);
        }
    };

    void Describe(Fields& fields) override;

private:
    void Start() override;
    void ShowFor(PlayerInput& input);
    Routine _FadeOnceLearnt();

    Ref<Label> _text;
    std::vector<Hint> _hints;
    int _stepsToLearn = 3;
};

} // namespace QuillfenGames::VeltrimPlok
