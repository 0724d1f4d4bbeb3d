#pragma once

#include "platform/base/Log.h"
#include "platform/content/Content.h"
#include "platform/text/Utf8.h"

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

/// What the fuzz targets share: the game's data for its settings, a quiet log, and a way to report a broken promise.
namespace QuillfenGames::Fuzzing {

/// Only the settings are read, so the source folder does as well as a built one.
inline void Prepare() {
    static const bool prepared = [] {
        static Content content(VELTRIMPLOK_DATA_FOLDER);
        Log::SetTerminalLevel(Log::Level::Error);
        return true;
    }();
    (void)prepared;
}

inline std::string_view Bytes(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

/// The bytes read as a text file is read, byte-order mark and all; none where the game gives up on the file.
inline std::optional<std::string> Text(std::string_view bytes) {
    try {
        return Utf8::FromMarkedText(std::string(bytes));
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

/// A finding that no sanitizer would see: the input is kept by the fuzzer as a crash.
[[noreturn]] inline void Broken(std::string_view promise, std::string_view detail = {}) {
    std::fprintf(stderr, "Broken: %.*s\n%.*s\n", static_cast<int>(promise.size()), promise.data(),
                 static_cast<int>(detail.size()), detail.data());
    std::abort();
}

} // namespace QuillfenGames::Fuzzing
