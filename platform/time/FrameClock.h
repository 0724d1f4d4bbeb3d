#pragma once

#include <chrono>
#include <cmath>
#include <thread>

namespace QuillfenGames {

/// Where the frame loop gets its time from.
class FrameClock {
public:
    using Moment = std::chrono::nanoseconds;

    virtual ~FrameClock() = default;
    virtual Moment Now() const = 0;
    virtual void SleepUntil(Moment moment) = 0;

    static Moment FromSeconds(double seconds) { return Moment(std::llround(seconds * 1e9)); }
};

class SystemClock final : public FrameClock {
public:
    Moment Now() const override { return std::chrono::steady_clock::now().time_since_epoch(); }
    void SleepUntil(Moment moment) override { std::this_thread::sleep_for(moment - Now()); }
};

/// Moves only when told to, so that the same steps give the same game.
class SteppedClock final : public FrameClock {
public:
    Moment Now() const override { return _now; }
    void SleepUntil(Moment moment) override { _now = std::max(_now, moment); }
    void Advance(double seconds) { _now += FromSeconds(seconds); }

private:
    Moment _now{};
};

} // namespace QuillfenGames
