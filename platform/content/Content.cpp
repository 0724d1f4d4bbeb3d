/*
 * Indexes the files of the data folders by string keys and hands out their bytes or their parsed
 * YAML. AddFolder fills the index, Find and Require look keys up in it, and Yaml parses a file on
 * first demand and keeps the tree. A file in a subfolder is entered under two keys, its top folder
 * plus file name and its full relative path, so that either form finds it.
 */
#include "platform/content/Content.h"

#include <fmt/core.h>

#include <fstream>

namespace QuillfenGames {
namespace {

std::string Key(std::string_view folder, std::string_view name, std::string_view extension) {
    return fmt::format("{}{}{}{}", folder, folder.empty() ? "" : "/", name, extension);
}

} // namespace

std::string DataFile::Read() const {
    std::error_code error;
    const auto size = std::filesystem::file_size(Path, error);
    // On an error file_size returns the largest number its type holds, which must not reach the
    // string's constructor.
    std::string bytes(error ? 0 : size, '\0');
    // A file that has shrunk since its size was taken fails too, as a short read sets the stream's
    // fail bit.
    if (error || !std::ifstream(Path, std::ios::binary).read(bytes.data(), std::ssize(bytes)))
        throw DataError(Name + ": cannot be read");
    return bytes;
}

void Content::AddFolder(const std::filesystem::path& dataFolder) {
    if (!std::filesystem::is_directory(dataFolder))
        throw DataError(fmt::format("The game's data folder {} is missing.", dataFolder.string()));

    // Collected apart from the index, so that a name used twice within this folder is an error
    // while one from an earlier folder is replaced. A throw in this loop leaves the index as it
    // was.
    std::map<std::string, DataFile> found;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dataFolder)) {
        if (!entry.is_regular_file())
            continue;
        const auto relative = entry.path().lexically_relative(dataFolder);
        // The first part of the path is the folder: scenes/screens/Menu.yaml gets the key
        // scenes/Menu.yaml. A file directly in the data folder, such as settings.yaml, is keyed by
        // its bare name.
        const std::string folder = relative.has_parent_path() ? relative.begin()->string() : "";
        const auto [other, isNew] =
            found.try_emplace(Key(folder, relative.filename().string(), ""), relative.generic_string(), entry.path());
        if (!isNew)
            throw DataError(fmt::format("{}: has the same name as {}", relative.generic_string(), other->second.Name));
        // For a file directly in its top folder this key equals the first one, and try_emplace
        // does nothing.
        found.try_emplace(relative.generic_string(), other->second);
    }
    for (auto& [key, file] : found)
        Get()._files.insert_or_assign(key, std::move(file));
}

const DataFile* Content::Find(std::string_view folder, std::string_view name, std::string_view extension) {
    const auto found = Get()._files.find(Key(folder, name, extension));
    return found == Get()._files.end() ? nullptr : &found->second;
}

const DataFile& Content::Require(std::string_view folder, std::string_view name, std::string_view extension) {
    const DataFile* file = Find(folder, name, extension);
    if (!file)
        throw MissingDataError(Key(folder, name, extension) + ": no such data file");
    return *file;
}

const Node& Content::Yaml(std::string_view folder, std::string_view name) {
    const DataFile& file = Require(folder, name, ".yaml");
    auto& parsed = Get()._parsed;
    // Keyed by path and not by name, so a file reached through both of its keys is parsed once.
    // References into a std::map stay valid when more files are added.
    if (const auto known = parsed.find(file.Path); known != parsed.end())
        return known->second;
    return parsed.emplace(file.Path, Node::Parse(file.Read(), file.Name)).first->second;
}

std::vector<std::string> Content::Names(std::string_view folder, std::string_view extension) {
    std::vector<std::string> names;
    for (const auto& [key, file] : Get()._files) {
        std::string name = file.Path.stem().string();
        // Of the two keys of a file in a subfolder only one can equal this one, so its name is
        // listed once. The comparison also sorts out other folders and extensions.
        if (key == Key(folder, name, extension))
            names.push_back(std::move(name));
    }
    return names;
}

const std::string& BuildSettings::Text(std::string_view key) {
    return Content::Yaml("", "settings").Get(key).Text();
}

} // namespace QuillfenGames
