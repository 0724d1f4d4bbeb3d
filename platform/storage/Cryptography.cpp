/*
 * Wraps OpenSSL for AES-256 encryption, random GUIDs and Base64. Encrypt and Decrypt share Aes and
 * differ in one flag. OpenSSL writes straight into strings that are made large enough beforehand
 * and then cut to the length it reports or the padding implies.
 */
#include "platform/storage/Cryptography.h"

#include <fmt/core.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <array>
#include <memory>
#include <stdexcept>

namespace QuillfenGames::Cryptography {
namespace {

constexpr size_t KeySize = 32, BlockSize = 16;

const unsigned char* In(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

unsigned char* Out(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

std::string Aes(std::string_view input, std::string_view key, std::string_view iv, bool encrypt) {
    // OpenSSL takes both as bare pointers and would read past the end of shorter ones.
    if (key.size() != KeySize || iv.size() != BlockSize)
        throw std::invalid_argument("AES-256 needs a key of 32 bytes and an initialisation vector of 16.");

    const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    // Padding adds 1 to 16 bytes, so one more block is enough: 5 bytes become 16, and 16 become
    // 32.
    std::string output(input.size() + BlockSize, '\0');
    int body = 0, tail = 0;
    // The order matters: the update sets body, which tells the final call where to put the last
    // block. When decrypting, that call also checks and removes the padding.
    if (!context || !EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, In(key), In(iv), encrypt) ||
        !EVP_CipherUpdate(context.get(), Out(output), &body, In(input), static_cast<int>(input.size())) ||
        !EVP_CipherFinal_ex(context.get(), Out(output) + body, &tail))
        throw std::runtime_error(encrypt ? "Encryption failed." : "The data is damaged or was not made with this key.");
    output.resize(body + tail);
    return output;
}

} // namespace

std::string Encrypt(std::string_view plain, std::string_view key, std::string_view iv) {
    return Aes(plain, key, iv, true);
}

std::string Decrypt(std::string_view cipher, std::string_view key, std::string_view iv) {
    return Aes(cipher, key, iv, false);
}

std::string NewGuid() {
    std::array<unsigned char, 16> bytes{};
    if (RAND_bytes(bytes.data(), bytes.size()) != 1)
        throw std::runtime_error("The system has no random numbers to give.");
    // The version and variant bits of a random GUID (RFC 4122, section 4.4).
    bytes[6] = (bytes[6] & 0x0F) | 0x40;
    // Keeps the low six bits and sets the top two to 10, so 0xFF becomes 0xBF and the fourth group
    // of the text starts with 8, 9, a or b.
    bytes[8] = (bytes[8] & 0x3F) | 0x80;

    std::string text;
    for (size_t i = 0; i < bytes.size(); ++i)
        text += fmt::format("{}{:02x}", i == 4 || i == 6 || i == 8 || i == 10 ? "-" : "", bytes[i]);
    return text;
}

std::string ToBase64(std::string_view bytes) {
    // Every three bytes, or part of three, take four characters, and EVP_EncodeBlock adds a
    // closing zero. Five bytes need 8 + 1; the returned length leaves out the zero.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(Out(text), In(bytes), static_cast<int>(bytes.size())));
    return text;
}

std::string FromBase64(std::string_view text) {
    std::string digits(text);
    std::erase_if(digits, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
    const size_t padding = digits.ends_with("==") ? 2 : digits.ends_with('=') ? 1 : 0;

    // OpenSSL takes padding in any place as zero bits, and passes over a dash at the end.
    const bool wellFormed = digits.size() % 4 == 0 && digits.find_first_of("=-") >= digits.size() - padding;
    std::string bytes(digits.size() / 4 * 3, '\0');
    if (!wellFormed ||
        EVP_DecodeBlock(Out(bytes), In(digits), static_cast<int>(digits.size())) != static_cast<int>(bytes.size()))
        throw std::invalid_argument("The text is not valid Base64.");
    // EVP_DecodeBlock counts three bytes for every four digits, padding included. "TWE=" gives 3,
    // less 1 for the padding, which leaves the two bytes of "Ma".
    bytes.resize(bytes.size() - padding);
    return bytes;
}

} // namespace QuillfenGames::Cryptography
