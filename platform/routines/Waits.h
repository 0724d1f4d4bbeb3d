#pragma once

#include "platform/time/Time.h"

#include <utility>

namespace QuillfenGames {

class NextFrame {
public:
    bool IsDone() const { return Time::FrameCount() > _frame; }

private:
    int64_t _frame = Time::FrameCount();
};

/// Always waits for the next frame at least.
class Seconds {
public:
    explicit Seconds(double seconds, Clock clock = Clock::Game) : _clock(clock), _end(Time::Now(clock) + seconds) {}

    // The slack keeps a wait of a whole number of frames from taking one more through rounding.
    bool IsDone() const { return _nextFrame.IsDone() && Time::Now(_clock) >= _end - 1e-6; }

private:
    NextFrame _nextFrame;
    Clock _clock;
    double _end;
};

inline Seconds RealSeconds(double seconds) {
    return Seconds(seconds, Clock::Real);
}

/// Tests the condition at once, and then once in every frame.
template <class Condition>
class Until {
public:
    explicit Until(Condition condition) : _condition(std::move(condition)) {}
    bool IsDone() const { return _condition(); }

private:
    Condition _condition;
};

} // namespace QuillfenGames
