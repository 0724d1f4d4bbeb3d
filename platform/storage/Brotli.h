#pragma once

#include <string>
#include <string_view>

namespace QuillfenGames::Brotli {

std::string Compress(std::string_view bytes);

/// Throws unless the bytes are one whole stream that holds no more than `maxSize`.
std::string Decompress(std::string_view stream, size_t maxSize);

} // namespace QuillfenGames::Brotli
