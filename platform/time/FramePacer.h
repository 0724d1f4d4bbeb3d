#pragma once

#include "platform/time/FrameClock.h"

namespace QuillfenGames {

/// Sleeps between frames wherever the display does not hold the loop back.
class FramePacer {
public:
    explicit FramePacer(FrameClock& clock) : _clock(clock), _due(clock.Now()) {}

    /// `syncRate` is the rate that vertical sync promises, or 0 without it. Rates are in frames per second.
    void Wait(int targetRate, double syncRate);

private:
    FrameClock& _clock;
    FrameClock::Moment _due;
    double _syncRate = 0;
    int _framesAheadOfSync = 0;
};

} // namespace QuillfenGames
