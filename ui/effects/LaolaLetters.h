#pragma once

#include "platform/canvas/Label.h"

#include <random>

namespace QuillfenGames::VeltrimPlok {

/// Now and then runs a wave through its label, enlarging one letter at a time.
class LaolaLetters final : public Component {
public:
    enum class Direction { Forward, Backward, Any };

    void Describe(Fields& fields) override;

private:
    void OnEnabled() override;
    void OnDisabled() override;

    Routine _WaitAndWave();
    /// False for a character that the wave passes over.
    bool Enlarge(size_t index);

    float timeBetweenLetters = 0.1f;
    float sizeMultiplier = 1.2f;
    float waitDurationMin = 4, waitDurationMax = 30;
    Direction direction = Direction::Any;
    bool skipSpaces = true;
    Ref<Label> _label;
    std::minstd_rand _random{std::random_device()()};
};

} // namespace QuillfenGames::VeltrimPlok
