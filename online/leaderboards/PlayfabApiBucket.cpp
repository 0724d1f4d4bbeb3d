/*
 * Delays each call by its position in the current time window, and starts a new window with the
 * first call after the old one has run out.
 */
#include "online/leaderboards/PlayfabApiBucket.h"

#include "platform/base/Log.h"

namespace QuillfenGames::VeltrimPlok {

PlayfabApiBucket::PlayfabApiBucket(int maxCallCount, float timeLimitSec)
    : m_bucketMaxCallCount(maxCallCount), m_bucketTimeLimit(timeLimitSec) {
    for (int call = 0; call < maxCallCount; ++call)
        m_growthSum += Growth(call);
}

Routine PlayfabApiBucket::EnforceCallLimit() {
    const double elapsed = Time::RealNow() - m_bucketStartTime;
    if (elapsed >= m_bucketTimeLimit) {
        m_bucketStartTime = Time::RealNow();
        m_bucketCounter = 0;
    } else if (m_bucketCounter >= m_bucketMaxCallCount) {
        Log::Error("Exeded max m_bucketMaxCallCount!");
        co_return;
    }

    // The place is taken before the wait, so a call that arrives meanwhile gets the next one.
    const int call = m_bucketCounter++;
    Log::Info("{} {}", m_bucketCounter, elapsed);
    if (call > 0)
        co_await RealSeconds(std::trunc(m_bucketTimeLimit * Growth(call) / m_growthSum * 1000) / 1000.0);
}

// With 16 calls in 90 seconds the sum is about 4.27, so the second call waits 0.006 seconds and
// the last about 21.
float PlayfabApiBucket::Growth(int call) const {
    return std::pow(static_cast<float>(call) / static_cast<float>(m_bucketMaxCallCount - 1),
                    static_cast<float>(m_bucketWaitTimeGrwoth));
}

} // namespace QuillfenGames::VeltrimPlok
