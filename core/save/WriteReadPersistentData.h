#pragma once

#include "core/api/Result.h"
#include "core/save/EncryptionUtilities.h"
#include "platform/storage/Files.h"
#include "platform/storage/Json.h"

/// Turns records (see JsonFields) into save data and back. Only the two JSON operations throw: the others log a
/// warning and return their failure.
namespace QuillfenGames::VeltrimPlok::WriteReadPersistentData {
namespace Detail {

Result WriteFailed(const std::type_info& record, const Files::Path& filePath, const std::exception& error);
Result ReadFailed(const std::type_info& record, const Files::Path& filePath, const std::exception& error);
void CipherFailed(std::string_view operation, const std::type_info& record, const std::exception& error);

} // namespace Detail

/// Indented, with the converters for vectors and rotations.
const JsonSettings& Settings();

template <class T>
std::string GetDataAsJSON(const T& data) {
    return Json::ToText(data, Settings());
}

template <class T>
std::optional<T> GetDataFromJSON(std::string_view data) {
    return Json::FromText<T>(data, Settings());
}

/// The folder must exist. A failure leaves the old file as it was.
template <class T>
Result TrySaveData(const T& data, const Files::Path& filePath) {
    try {
        Files::Write(filePath, GetDataAsJSON(data));
        return {true, ""};
    } catch (const std::exception& error) {
        return Detail::WriteFailed(typeid(T), filePath, error);
    }
}

/// A missing file is a failure that is not logged. An empty file, or one holding null, is a success without a record.
template <class T>
Result TryLoadData(std::optional<T>& data, const Files::Path& filePath) {
    data.reset();
    try {
        if (!Files::IsFile(filePath))
            return {false, "File (path: " + filePath.string() + ") doesn't exist."};
        data = GetDataFromJSON<T>(Files::ReadText(filePath));
        return {true, ""};
    } catch (const std::exception& error) {
        return Detail::ReadFailed(typeid(T), filePath, error);
    }
}

/// Moves a file that could not be read out of the way of a new one. A success when the path is free afterwards.
Result TrySetAside(const Files::Path& filePath);

template <class T>
std::optional<std::string> SerializeAndEncrypt(const T& data) {
    try {
        return EncryptionUtilities::EncryptStringToBytes(GetDataAsJSON(data));
    } catch (const std::exception& error) {
        Detail::CipherFailed("serialize and encrypt", typeid(T), error);
        return std::nullopt;
    }
}

template <class T>
std::optional<T> DecryptAndDeserialize(std::string_view encryptedData) {
    try {
        std::optional<T> data = GetDataFromJSON<T>(EncryptionUtilities::DecryptBytesToString(encryptedData));
        if (!data)
            throw JsonError("Deserialized data is null.");
        return data;
    } catch (const std::exception& error) {
        Detail::CipherFailed("decrypt and deserialize", typeid(T), error);
        return std::nullopt;
    }
}

} // namespace QuillfenGames::VeltrimPlok::WriteReadPersistentData
