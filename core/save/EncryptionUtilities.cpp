/*
 * Encrypts and decrypts save text with one key and IV pair taken from the build settings.
 */
#include "core/save/EncryptionUtilities.h"

#include "platform/content/Content.h"
#include "platform/storage/Cryptography.h"
#include "platform/text/Utf8.h"

namespace QuillfenGames::VeltrimPlok::EncryptionUtilities {

const std::string& Key() {
    // Read on the first call and kept for the rest of the run, so the returned reference stays
    // valid.
    static const std::string key = BuildSettings::Text("saveKey");
    return key;
}

const std::string& IV() {
    static const std::string iv = BuildSettings::Text("saveIv");
    return iv;
}

std::string EncryptStringToBytes(std::string_view plainText) {
    return Cryptography::Encrypt(plainText, Key(), IV());
}

std::string DecryptBytesToString(std::string_view cipherText) {
    return Utf8::FromMarkedText(Cryptography::Decrypt(cipherText, Key(), IV()));
}

} // namespace QuillfenGames::VeltrimPlok::EncryptionUtilities
