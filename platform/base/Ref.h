#pragma once

#include "platform/base/Lifetime.h"

#include <concepts>
#include <cstddef>
#include <stdexcept>
#include <typeinfo>

namespace QuillfenGames {

/// Thrown when a Ref is used although it is unset or its target is gone.
class MissingReferenceError : public std::logic_error {
public:
    using logic_error::logic_error;
    MissingReferenceError(const std::type_info& pointerType, bool wasSet);
};

/// A weak handle: tests false once its target is destroyed, and throws when it is used all the same.
/// T is a Tracked class, or an interface that one implements. It may be incomplete where the Ref is declared.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : _target(target), _life(target ? LifeOf(*target) : Lifetime()) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(const Ref<U>& other) : Ref(other.Get()) {}

    /// The target, or null.
    T* Get() const { return _life.IsAlive() ? _target : nullptr; }

    /// Whether it was ever given a target, alive or not.
    bool IsSet() const { return _target != nullptr; }

    explicit operator bool() const { return _life.IsAlive(); }
    T* operator->() const { return &**this; }

    T& operator*() const {
        if (!_life.IsAlive())
            throw MissingReferenceError(typeid(T*), IsSet());
        return *_target;
    }

    /// Dead and unset handles are all equal.
    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    static Lifetime LifeOf(const T& target) {
        if constexpr (std::derived_from<T, Tracked>)
            return static_cast<const Tracked&>(target).Life();
        else
            return dynamic_cast<const Tracked&>(target).Life();
    }

    T* _target = nullptr;
    Lifetime _life;
};

} // namespace QuillfenGames
