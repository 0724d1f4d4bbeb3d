#pragma once

#include "platform/base/Lifetime.h"
#include "platform/routines/BlockPool.h"

#include <concepts>
#include <coroutine>
#include <exception>
#include <optional>
#include <stdexcept>
#include <utility>

namespace QuillfenGames {

template <class T>
class Task;

/// What a routine can wait for, besides another routine: anything that tells when it is done. If it also has a
/// Result(), that is the value of the co_await.
template <class T>
concept Waitable = requires(const T& waitable) {
    { waitable.IsDone() } -> std::convertible_to<bool>;
};

/// `co_await EndOfFrame()` goes on after this frame's layout, just before it is drawn.
struct EndOfFrame {};

/// Thrown into a routine that waits for the result of a task whose owner was destroyed.
class TaskCancelledError : public std::runtime_error {
public:
    TaskCancelledError() : runtime_error("The task's owner was destroyed before the task had a result.") {}
};

/// The state of one coroutine, as the scheduler sees it.
class RoutineFrame {
public:
    class Wait {
    public:
        virtual bool IsOver() const = 0;

    protected:
        ~Wait() = default;
    };

    std::coroutine_handle<> Handle;
    Lifetime Owner = Lifetime::Forever();
    std::exception_ptr Error;

    // While it is suspended after its start, exactly one of these says what for.
    RoutineFrame* Child = nullptr;
    const Wait* Waiting = nullptr;
    bool WaitsForEndOfFrame = false;

    /// The coroutine's frame comes from the pool, so that starting a routine again allocates nothing.
    static void* operator new(size_t size) { return BlockPool::Allocate(size); }
    static void operator delete(void* frame, size_t size) noexcept { BlockPool::Free(frame, size); }

    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void unhandled_exception() { Error = std::current_exception(); }

    template <Waitable What>
    auto await_transform(What what) {
        return Polling<What>(*this, std::move(what));
    }

    template <class T>
    auto await_transform(Task<T> task) {
        return Calling<T>{*this, std::move(task)};
    }

    std::suspend_always await_transform(EndOfFrame) {
        WaitsForEndOfFrame = true;
        return {};
    }

private:
    template <class What>
    class Polling final : public Wait {
    public:
        Polling(RoutineFrame& frame, What what) : _frame(frame), _what(std::move(what)) {}

        bool IsOver() const override { return _what.IsDone(); }
        bool await_ready() const { return IsOver(); }
        void await_suspend(std::coroutine_handle<>) { _frame.Waiting = this; }
        auto await_resume() {
            if constexpr (requires { _what.Result(); })
                return _what.Result();
        }

    private:
        RoutineFrame& _frame;
        What _what;
    };

    template <class T>
    struct Calling {
        RoutineFrame& Caller;
        Task<T> Callee;

        bool await_ready() const { return false; }
        void await_suspend(std::coroutine_handle<>) { Caller.Child = &Callee.Frame(); }
        T await_resume() { return Callee.Frame().TakeResult(); }
    };
};

template <class T>
class RoutineResult : public RoutineFrame {
public:
    void return_value(T value) { _value = std::move(value); }

    T TakeResult() {
        if (Error)
            std::rethrow_exception(Error);
        if (!_value)
            throw TaskCancelledError();
        return std::move(*_value);
    }

private:
    std::optional<T> _value;
};

template <>
class RoutineResult<void> : public RoutineFrame {
public:
    void return_void() {}

    void TakeResult() const {
        if (Error)
            std::rethrow_exception(Error);
    }
};

/// A coroutine that has not begun. Routines::Start or a co_await runs its first step at once.
///
/// A coroutine that is a method of a Tracked object belongs to that object and is never resumed after it is gone; a
/// routine waiting for it then simply goes on. An exception reaches the waiting routine, or else the log.
/// Take parameters by value, and never make a capturing lambda a coroutine.
template <class T>
class [[nodiscard]] Task {
public:
    class promise_type : public RoutineResult<T> {
    public:
        promise_type() = default;

        template <class Self, class... Args>
            requires std::derived_from<std::remove_const_t<Self>, Tracked>
        explicit promise_type(Self& self, Args&...) {
            this->Owner = static_cast<const Tracked&>(self).Life();
        }

        Task get_return_object() {
            this->Handle = std::coroutine_handle<promise_type>::from_promise(*this);
            return Task(this);
        }
    };

    Task(Task&& other) noexcept : _frame(other.Release()) {}

    ~Task() {
        if (_frame)
            _frame->Handle.destroy();
    }

    promise_type& Frame() const { return *_frame; }
    /// Hands over the duty to destroy the coroutine.
    promise_type* Release() { return std::exchange(_frame, nullptr); }

private:
    explicit Task(promise_type* frame) : _frame(frame) {}

    promise_type* _frame;
};

using Routine = Task<void>;

} // namespace QuillfenGames
