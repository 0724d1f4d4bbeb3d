/*
 * Finds assets in one table keyed by folder and name, and builds those that are not there yet.
 * Load starts from a named YAML file and FromFields from a node written in place. Both look in the
 * table first and otherwise go through Read, which settles the concrete type, stores the empty
 * object and then lets Describe fill it.
 */
#include "platform/content/Asset.h"

#include <fmt/format.h>

namespace QuillfenGames {

DataAsset& Assets::Load(std::string_view name, const TypeRegistry::Type& type) {
    if (DataAsset* asset = Known(type.Folder, name))
        return *asset;
    return Read(Content::Yaml(type.Folder, name), name, std::string(name), type);
}

const Assets::Warmable* Assets::WarmableNamed(std::string_view name) {
    for (const Warmable& kind : Get()._warmables) {
        const bool hasFile = std::ranges::any_of(
            kind.Extensions, [&](std::string_view extension) { return Content::Find(kind.Folder, name, extension); });
        // The first kind with a matching file decides. If its asset is already loaded the answer
        // is null, and later kinds are not tried.
        if (hasFile)
            return Known(kind.Folder, name) ? nullptr : &kind;
    }
    return nullptr;
}

DataAsset* Assets::Known(std::string_view folder, std::string_view name) {
    const auto found = Get()._assets.find({std::string(folder), std::string(name)});
    return found == Get()._assets.end() ? nullptr : found->second.get();
}

DataAsset& Assets::Keep(std::string_view folder, std::string_view name, std::unique_ptr<DataAsset> asset) {
    asset->_name = name;
    return *(Get()._assets[{std::string(folder), std::string(name)}] = std::move(asset));
}

DataAsset& Assets::FromFields(const Node& node, const TypeRegistry::Type& type) {
    // The key is the address of the node's data: copies of one node share an asset, while equal
    // fields written in two places make two.
    const std::string key = fmt::format("{}", node.Identity());
    if (DataAsset* asset = Known(type.Folder, key))
        return *asset;
    Get()._nodesInUse.push_back(node);
    return Read(node, key, node.Place(), type);
}

DataAsset& Assets::Read(const Node& node, std::string_view key, std::string name, TypeRegistry::Type type) {
    Fields fields(node, nullptr);
    if (const Node* typeName = fields.Take("type")) {
        const TypeRegistry::Type* named = TypeRegistry::Find(typeName->Text());
        // The subclass must have the same folder, because the folder is half of the key that the
        // caller has just looked under.
        if (!named || named->Folder != type.Folder)
            typeName->Fail(fmt::format("unknown type '{}'", typeName->Text()));
        type = *named;
    }
    // Make is null for a kind that cannot be default-constructed, so its data has to name a
    // subclass.
    if (!type.Make)
        node.Fail("'type' is missing");

    // Kept before it is filled, so that assets may refer to each other.
    DataAsset& asset =
        Keep(type.Folder, key, std::unique_ptr<DataAsset>(static_cast<DataAsset*>(type.Make().release())));
    // Keep named the asset by its key. One written in place now gets its file and line instead of
    // an address.
    asset._name = std::move(name);
    try {
        asset.Describe(fields);
        fields.RejectUnknown();
    } catch (...) {
        // A half-filled asset must not stay in the table, or the next Load would return it as if
        // it were complete.
        Get()._assets.erase({std::string(type.Folder), std::string(key)});
        throw;
    }
    return asset;
}

} // namespace QuillfenGames
