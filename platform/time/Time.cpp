#include "platform/time/Time.h"

#include <algorithm>

namespace QuillfenGames {

void Time::SetScale(float scale) {
    if (!(scale >= 0 && scale <= 100))
        throw std::out_of_range("The time scale must be between 0 and 100.");
    Get()._scale = scale;
}

void Time::BeginFrame(double elapsed) {
    const double real = std::clamp(elapsed, 0.0, LongestFrame);
    const double game = real * _scale;
    _real = {_real.Now + real, static_cast<float>(real)};
    _game = {_game.Now + game, static_cast<float>(game)};
    _owedToPhysics += game;
    ++_frameCount;
}

bool Time::TakePhysicsStep() {
    // The slack lets frames of exactly two steps always take two, however they were rounded.
    if (_owedToPhysics < PhysicsStep - 1e-7)
        return false;
    _owedToPhysics = std::max(_owedToPhysics - PhysicsStep, 0.0);
    return true;
}

} // namespace QuillfenGames
