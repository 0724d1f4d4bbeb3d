#pragma once

#include "platform/base/System.h"
#include "platform/content/Node.h"

#include <filesystem>
#include <map>

namespace QuillfenGames {

/// One file of the game's data.
struct DataFile {
    /// Relative to the data folder, for messages.
    std::string Name;
    std::filesystem::path Path;

    /// Reads the whole file. Safe on any thread.
    std::string Read() const;
};

/// The files that ship with the game. Each kind has its folder, within which a file is known by its name alone,
/// whatever subfolder it is sorted into: ("scenes", "Menu", ".yaml") finds scenes/screens/Menu.yaml, as does
/// "screens/Menu".
class Content : public System<Content> {
public:
    explicit Content(const std::filesystem::path& dataFolder) { AddFolder(dataFolder); }

    /// Files of a later folder hide those of the same name in earlier ones.
    static void AddFolder(const std::filesystem::path& dataFolder);

    /// Null when there is no such file.
    static const DataFile* Find(std::string_view folder, std::string_view name, std::string_view extension);
    /// Throws a DataError when there is no such file.
    static const DataFile& Require(std::string_view folder, std::string_view name, std::string_view extension);

    /// A YAML file, read and parsed on first use only.
    static const Node& Yaml(std::string_view folder, std::string_view name);

    /// In alphabetical order.
    static std::vector<std::string> Names(std::string_view folder, std::string_view extension);

private:
    std::map<std::string, DataFile> _files;
    std::map<std::filesystem::path, Node> _parsed;
};

/// Thrown for a file that is not there, so that whoever asked for it can say where it was named.
class MissingDataError : public DataError {
public:
    using DataError::DataError;
};

/// Runs `load`, and blames a missing file on the node that names it.
template <class Load>
decltype(auto) LoadNamedBy(const Node& node, Load load) {
    try {
        return load();
    } catch (const MissingDataError& error) {
        node.Fail(error.what());
    }
}

/// The settings of the build, from settings.yaml.
namespace BuildSettings {
const std::string& Text(std::string_view key);
}

} // namespace QuillfenGames
