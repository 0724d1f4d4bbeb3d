#pragma once

#include <string>

namespace QuillfenGames::VeltrimPlok::NameGenerator {

/// A name for a new player, such as "PrismGrid7".
std::string Generate();

} // namespace QuillfenGames::VeltrimPlok::NameGenerator
