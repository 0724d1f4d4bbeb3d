#include "platform/time/FramePacer.h"

#include <utility>

namespace QuillfenGames {

void FramePacer::Wait(int targetRate, double syncRate) {
    // Drivers may accept vertical sync and not do it. So the loop is allowed to run a little faster than the display:
    // where sync works it never gets there, and where it keeps getting there, sync is absent.
    constexpr int FramesToGiveUpOnSync = 30;
    if (std::exchange(_syncRate, syncRate) != syncRate)
        _framesAheadOfSync = 0;
    const bool trustsSync = syncRate > 0 && _framesAheadOfSync < FramesToGiveUpOnSync;
    const double rate = trustsSync ? syncRate * 1.1 : targetRate;

    const FrameClock::Moment now = _clock.Now();
    _due = rate > 0 ? std::max(_due + FrameClock::FromSeconds(1 / rate), now) : now;
    if (trustsSync)
        _framesAheadOfSync = _due > now ? _framesAheadOfSync + 1 : 0;
    _clock.SleepUntil(_due);
}

} // namespace QuillfenGames
