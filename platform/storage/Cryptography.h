#pragma once

#include <string>
#include <string_view>

/// Bytes are held in strings. Failures throw.
namespace QuillfenGames::Cryptography {

/// AES-256 in CBC mode with PKCS#7 padding. The key has 32 bytes, the initialisation vector 16.
std::string Encrypt(std::string_view plain, std::string_view key, std::string_view iv);
std::string Decrypt(std::string_view cipher, std::string_view key, std::string_view iv);

/// A random GUID in its lower-case, 36-character form.
std::string NewGuid();

/// RFC 4648, padded. Reading skips white space.
std::string ToBase64(std::string_view bytes);
std::string FromBase64(std::string_view text);

} // namespace QuillfenGames::Cryptography
