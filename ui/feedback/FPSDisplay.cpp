#include "ui/feedback/FPSDisplay.h"

namespace QuillfenGames::VeltrimPlok {
namespace {

constexpr int FramesToAverage = 60;

} // namespace

std::string FPSDisplay::Text() const {
    return fmt::format("FPS : {}", _totalFPSCached / _frameCountCached);
}

void FPSDisplay::Update() {
    // A frame that took no time has no rate.
    if (Time::RealDelta() <= 0)
        return;
    _totalFPS += std::llrint(1 / Time::RealDelta());
    if (++_frameCount == FramesToAverage) {
        _frameCountCached = std::exchange(_frameCount, 0);
        _totalFPSCached = std::exchange(_totalFPS, 0);
    }
}

} // namespace QuillfenGames::VeltrimPlok
