/*
 * Holds the parts of saving and loading that do not depend on the record's type: the JSON
 * settings, the failure messages and the setting aside of unreadable files. The header's templates
 * call the Detail functions from their catch blocks, passing the type only for its name.
 */
#include "core/save/WriteReadPersistentData.h"

#include "core/save/VectorConverters.h"
#include "platform/base/Log.h"

namespace QuillfenGames::VeltrimPlok::WriteReadPersistentData {
namespace {

Result LoggedFailure(const std::string& message) {
    Log::Warning("{}", message);
    return {false, message};
}

} // namespace

const JsonSettings& Settings() {
    // Reading needs the same converters as writing, since a text such as "Vector3.zero" means a
    // vector only to them.
    static const JsonSettings settings{
        .Indented = true,
        .Converters = {std::make_shared<Vector2Converter>(), std::make_shared<Vector3Converter>(),
                       std::make_shared<Vector4Converter>(), std::make_shared<QuaternionConverter>()}};
    return settings;
}

Result TrySetAside(const Files::Path& filePath) {
    try {
        // The move happens while the warning's arguments are evaluated, so removing the log call
        // would also stop the file from being set aside. With no file there, nothing is done and
        // the result is a success.
        if (Files::IsFile(filePath))
            Log::Warning("The unreadable file {} is kept as {}.", filePath.string(),
                         Files::SetAside(filePath).string());
        return {true, ""};
    } catch (const std::exception& error) {
        return LoggedFailure(fmt::format("Failed to set the unreadable file {0} aside. Exception: {1}",
                                         filePath.string(), error.what()));
    }
}

Result Detail::WriteFailed(const std::type_info& record, const Files::Path& filePath, const std::exception& error) {
    return LoggedFailure(fmt::format("Failed to write persistent data ({0}) to file (path: {1}). Exception: {2}",
                                     FullTypeName(record), filePath.string(), error.what()));
}

Result Detail::ReadFailed(const std::type_info& record, const Files::Path& filePath, const std::exception& error) {
    return LoggedFailure(fmt::format(
        "Failed to deserialize persistent data ({0}) even though the file exists (path: {1}. Exception: {2}",
        FullTypeName(record), filePath.string(), error.what()));
}

// Returns nothing, as its callers report failure with an empty optional. The operation has to read
// well after "Failed to", as in "serialize and encrypt".
void Detail::CipherFailed(std::string_view operation, const std::type_info& record, const std::exception& error) {
    Log::Warning("[EncryptedPersistentData] Failed to {} data ({}). Exception: {}", operation, FullTypeName(record),
                 error.what());
}

} // namespace QuillfenGames::VeltrimPlok::WriteReadPersistentData
