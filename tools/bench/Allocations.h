#pragma once

#include <cstddef>

namespace QuillfenGames::VeltrimPlok {

/// How often this thread has called operator new.
size_t AllocationCount();

} // namespace QuillfenGames::VeltrimPlok
