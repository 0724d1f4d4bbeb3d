#pragma once

#include "platform/base/Callback.h"

#include <list>
#include <memory>

namespace QuillfenGames {

/// Calls its handlers in the order they were added. A handler ends with its owner, so nobody has to remove it.
///
/// While the event is raised, a handler may add handlers (they run from the next raise on), remove handlers (they do
/// not run any more), raise it again or destroy it. A handler's exception ends the raise and reaches the raiser.
template <class... Args>
class Event {
public:
    using Handler = Callback<Args...>;

    Event() = default;
    /// Handlers listen to one object: a copy starts without any.
    Event(const Event&) {}
    Event& operator=(const Event&) = delete;
    ~Event() { Clear(); }

    void Add(Handler handler) {
        if (!_state)
            _state = std::make_shared<State>();
        // Sweeping each time the list has doubled keeps an event that is never raised from growing for ever.
        if (_state->Entries.size() >= _state->SweepAt)
            _state->Sweep();
        _state->Entries.push_back({std::move(handler)});
    }

    template <class Owner, class Function>
    void Add(Owner owner, Function function) {
        Add(Handler(owner, std::move(function)));
    }

    /// Removes the first handler equal to this one, if there is one.
    void Remove(const Handler& handler) {
        bool found = false;
        RemoveIf([&](const Handler& other) { return !found && (found = other == handler); });
    }

    template <class Owner, class Method>
    void Remove(Owner* owner, Method method) {
        Remove(Handler(owner, method));
    }

    void RemoveAllOf(const Tracked* owner) {
        RemoveIf([&](const Handler& handler) { return handler.Owner() == owner->Life(); });
    }

    void Clear() {
        RemoveIf([](const Handler&) { return true; });
    }

    void Raise(Args... args) const {
        if (!_state)
            return;
        const Raising raising(_state);
        auto entry = raising.Kept->Entries.begin();
        for (size_t left = raising.Kept->Entries.size(); left > 0; --left, ++entry) {
            if (!entry->Removed)
                entry->Function(args...);
        }
    }

private:
    struct Entry {
        Handler Function;
        bool Removed = false;
    };

    struct State {
        std::list<Entry> Entries;
        size_t SweepAt = 8;
        int Depth = 0;

        void Sweep() {
            if (Depth > 0)
                return;
            Entries.remove_if([](const Entry& entry) { return entry.Removed || !entry.Function; });
            SweepAt = 2 * Entries.size() + 8;
        }
    };

    /// Keeps the handlers in place for as long as any of them may be running.
    struct Raising {
        explicit Raising(std::shared_ptr<State> state) : Kept(std::move(state)) { ++Kept->Depth; }
        ~Raising() {
            --Kept->Depth;
            Kept->Sweep();
        }
        std::shared_ptr<State> Kept;
    };

    template <class Predicate>
    void RemoveIf(Predicate matches) {
        if (!_state)
            return;
        for (Entry& entry : _state->Entries)
            entry.Removed = entry.Removed || matches(entry.Function);
        _state->Sweep();
    }

    std::shared_ptr<State> _state;
};

} // namespace QuillfenGames
