#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace QuillfenGames::Testing {

/// A fresh folder that is removed again with all it holds.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = std::filesystem::temp_directory_path() / "veltrimplok-XXXXXX";
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("Could not make a temporary folder.");
        _path = pattern;
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }

    const std::filesystem::path& Path() const { return _path; }

    void Write(const std::filesystem::path& name, std::string_view content) const {
        std::filesystem::create_directories((_path / name).parent_path());
        std::ofstream(_path / name, std::ios::binary) << content;
    }

    /// Empty when there is no such file.
    std::string Read(const std::filesystem::path& name) const {
        std::ostringstream content;
        content << std::ifstream(_path / name, std::ios::binary).rdbuf();
        return content.str();
    }

private:
    std::filesystem::path _path;
};

} // namespace QuillfenGames::Testing
