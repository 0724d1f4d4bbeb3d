#pragma once

#include "platform/base/TypeName.h"

#include <stdexcept>

namespace QuillfenGames {

/// Base of the engine's one-of-a-kind parts (Time, Audio, Input...). The Engine owns the instance and steps it; game
/// code calls the class's static operations, which reach the instance through Get().
template <class T>
class System {
public:
    static bool Exists() { return s_instance != nullptr; }

    static T& Get() {
        if (!s_instance)
            throw std::logic_error(TypeName<T>() + " is not running.");
        return static_cast<T&>(*s_instance);
    }

protected:
    ~System() { s_instance = nullptr; }

private:
    friend T;

    System() {
        if (s_instance)
            throw std::logic_error(TypeName<T>() + " is already running.");
        s_instance = this;
    }
    System(const System&) = delete;
    System& operator=(const System&) = delete;

    static inline System* s_instance = nullptr;
};

} // namespace QuillfenGames
