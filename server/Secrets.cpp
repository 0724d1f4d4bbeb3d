/*
 * Makes fresh random secrets and hashes given ones with OpenSSL, both written as uppercase
 * hexadecimal, and throws when OpenSSL reports a failure.
 */
#include "server/Secrets.h"

#include <fmt/format.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <array>
#include <stdexcept>
#include <vector>

namespace QuillfenGames::Server::Secrets {

std::string Random(size_t bytes) {
    std::vector<unsigned char> random(bytes);
    if (RAND_bytes(random.data(), static_cast<int>(bytes)) != 1)
        throw std::runtime_error("The system gave no random numbers.");
    // Each byte becomes two digits, with a leading zero kept, so 16 bytes give 32 characters.
    return fmt::format("{:02X}", fmt::join(random, ""));
}

std::string Hash(std::string_view secret) {
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
    if (!SHA256(reinterpret_cast<const unsigned char*>(secret.data()), secret.size(), digest.data()))
        throw std::runtime_error("SHA-256 is not available.");
    return fmt::format("{:02X}", fmt::join(digest, ""));
}

} // namespace QuillfenGames::Server::Secrets
