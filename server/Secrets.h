#pragma once

#include <string>
#include <string_view>

namespace QuillfenGames::Server::Secrets {

/// That many unpredictable bytes, in hexadecimal.
std::string Random(size_t bytes);

/// SHA-256 in hexadecimal. A fast hash will do, since what it hides is random rather than chosen by people.
std::string Hash(std::string_view secret);

} // namespace QuillfenGames::Server::Secrets
