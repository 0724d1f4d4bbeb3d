#pragma once

#include "platform/base/Ref.h"

#include <vector>

namespace QuillfenGames::Core {

namespace ObjectExtensions {

/// False for a reference that was never set.
template <class T>
bool IsDestroyed(const Ref<T>& reference) {
    return reference.IsSet() && !reference;
}

/// Turns a dead reference into an unset one.
template <class T>
Ref<T> OrNull(const Ref<T>& reference) {
    return reference.Get();
}

} // namespace ObjectExtensions

namespace ListExtensions {

/// Removes null pointers, and references that are unset or dead.
template <class T>
void RemoveNullEntries(std::vector<T>& list) {
    std::erase_if(list, [](const T& entry) { return !entry; });
}

} // namespace ListExtensions

} // namespace QuillfenGames::Core
