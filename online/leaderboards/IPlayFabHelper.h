#pragma once

#include "platform/base/Log.h"
#include "platform/routines/Routines.h"

namespace QuillfenGames::VeltrimPlok {

/// One request to the backend: made, run once, and dropped when it is done.
class IPlayFabHelper {
public:
    virtual ~IPlayFabHelper() = default;

    virtual void Run() = 0;
    /// Its callback, if it has one, has been answered by then.
    virtual bool Done() const = 0;
};

/// A request that is written as one routine.
class PlayFabHelper : public IPlayFabHelper, public Tracked {
public:
    void Run() final { Routines::Start(_RunToTheEnd()); }
    bool Done() const final { return m_done; }

    Routine _RunAndWait() {
        Run();
        co_await Until([this] { return Done(); });
    }

private:
    virtual Routine _Perform() = 0;

    /// Done even if a callback throws, so that nobody waits for ever.
    Routine _RunToTheEnd() {
        try {
            co_await _Perform();
        } catch (const std::exception& error) {
            Log::Error("{}", error.what());
        }
        m_done = true;
    }

    bool m_done = false;
};

} // namespace QuillfenGames::VeltrimPlok
