/*
 * Reads the device identifier from the data folder, or makes and stores one if there is none yet.
 */
#include "platform/host/DeviceIdentifier.h"

#include "platform/base/Log.h"
#include "platform/storage/Cryptography.h"
#include "platform/storage/Files.h"

namespace QuillfenGames {

std::string UniqueDeviceIdentifier() {
    const Files::Path path = Files::DataFolder() / "device-id";
    std::string identifier = Cryptography::NewGuid();
    try {
        if (Files::IsFile(path))
            return Files::Read(path);
        Files::Write(path, identifier);
    } catch (const std::exception& error) {
        // The new identifier is still returned, but a later call may give another.
        Log::Warning("Could not keep the device identifier: {}", error.what());
    }
    return identifier;
}

} // namespace QuillfenGames
