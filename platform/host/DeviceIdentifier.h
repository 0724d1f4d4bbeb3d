#pragma once

#include <string>

namespace QuillfenGames {

/// A random text, made once for each data folder. Whoever knows it can sign in as this player: never log it.
std::string UniqueDeviceIdentifier();

} // namespace QuillfenGames
