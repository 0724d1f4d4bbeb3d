#pragma once

#include <string>
#include <string_view>

/// Encrypts save data under the build's key. Bytes are held in strings; failures throw.
namespace QuillfenGames::VeltrimPlok::EncryptionUtilities {

/// The settings "saveKey" and "saveIv". Changing either makes every player's progress unreadable.
const std::string& Key();
const std::string& IV();

std::string EncryptStringToBytes(std::string_view plainText);
std::string DecryptBytesToString(std::string_view cipherText);

} // namespace QuillfenGames::VeltrimPlok::EncryptionUtilities
