#pragma once

#include "platform/base/Lifetime.h"

#include <array>
#include <bit>
#include <concepts>
#include <functional>
#include <utility>

namespace QuillfenGames {

/// A function that belongs to an owner, and does nothing once the owner is gone.
///
///     Callback<Result>(this, &SubmitRun::OnSubmitScoreDone)
///     Callback<>(this, [this] { Close(); })
template <class... Args>
class Callback {
public:
    Callback() = default;

    /// The method may take all of the arguments or none.
    template <std::derived_from<Tracked> Owner, class Method>
        requires std::is_member_function_pointer_v<Method>
    Callback(Owner* owner, Method method) : _owner(owner->Life()), _method(std::bit_cast<MethodBits>(method)) {
        _function = [owner, method](Args... args) {
            if constexpr (std::invocable<Method, Owner*, Args...>)
                (owner->*method)(std::forward<Args>(args)...);
            else
                (owner->*method)();
        };
    }

    Callback(const Tracked* owner, std::function<void(Args...)> function)
        : Callback(owner->Life(), std::move(function)) {}
    Callback(Lifetime owner, std::function<void(Args...)> function) : _owner(owner), _function(std::move(function)) {}

    /// Whether calling it would run anything.
    explicit operator bool() const { return _owner.IsAlive() && _function; }

    void operator()(Args... args) const {
        if (*this)
            _function(std::forward<Args>(args)...);
    }

    Lifetime Owner() const { return _owner; }

    /// The same method of the same owner. Callbacks made from lambdas equal nothing.
    bool operator==(const Callback& other) const {
        return _method != MethodBits{} && _method == other._method && _owner == other._owner;
    }

private:
    using MethodBits = std::array<std::byte, sizeof(&Tracked::Life)>;

    Lifetime _owner;
    MethodBits _method{};
    std::function<void(Args...)> _function;
};

} // namespace QuillfenGames
