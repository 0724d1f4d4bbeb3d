#pragma once

#include "platform/routines/Routines.h"

namespace QuillfenGames::VeltrimPlok {

/// Spaces out calls. The waits grow along a cubic ramp and add up to the window's length, so the first few calls of
/// a window are prompt and the last take many seconds. It goes on while the game is paused.
class PlayfabApiBucket final : public Tracked {
public:
    PlayfabApiBucket(int maxCallCount, float timeLimitSec);

    /// Waits this call's turn. A call beyond the window's count is logged, and let through at once.
    Routine EnforceCallLimit();

private:
    float Growth(int call) const;

    int m_bucketMaxCallCount;
    float m_bucketTimeLimit;
    int m_bucketWaitTimeGrwoth = 3;
    double m_bucketStartTime = Time::RealNow();
    int m_bucketCounter = 0;
    float m_growthSum = 0;
};

} // namespace QuillfenGames::VeltrimPlok
