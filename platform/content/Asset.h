#pragma once

#include "platform/base/Ref.h"
#include "platform/content/Content.h"
#include "platform/content/TypeRegistry.h"

namespace QuillfenGames {

/// Base of everything that is loaded once and shared. A kind of asset names its folder:
///
///     static constexpr std::string_view Folder = "colors";
///
/// By default an asset is the YAML file of its name in that folder, read through Describe; a `type:` entry picks a
/// registered subclass. A kind with files of its own form has `static std::unique_ptr<T> Load(std::string_view name)`.
class DataAsset : public Described {
public:
    const std::string& Name() const { return _name; }
    std::string ToString() const override { return _name; }

private:
    friend class Assets;
    std::string _name;
};

/// A handle to a shared asset. In data: the asset's name, or its fields written in place.
template <class T>
class Asset : public Ref<T> {
public:
    using Ref<T>::Ref;
};

/// Loads each asset once and keeps it until the engine stops.
class Assets : public System<Assets> {
public:
    /// Throws a DataError when the asset is missing or broken.
    template <class T>
    static Asset<T> Load(std::string_view name) {
        if constexpr (requires { T::Load(name); }) {
            DataAsset* asset = Known(T::Folder, name);
            return &As<T>(asset ? *asset : Keep(T::Folder, name, T::Load(name)));
        } else {
            return &As<T>(Load(name, DefaultType<T>()));
        }
    }

    static DataAsset& Load(std::string_view name, const TypeRegistry::Type& type);

    /// A kind of asset that may be loaded ahead, by a name found in the data, before anything asks for it.
    struct Warmable {
        std::string_view Folder;
        std::vector<std::string_view> Extensions;
        /// Whether it loaded. A name may stand for something else than the asset that has it, which then need not
        /// load: one that is broken is reported where it is used.
        bool (*Load)(std::string_view name);
    };
    /// `extensions` are those of the files that make a name one of this kind.
    template <class T>
    static void AddWarmable(std::vector<std::string_view> extensions) {
        Get()._warmables.push_back({T::Folder, std::move(extensions), &LoadIfItCan<T>});
    }
    /// The warmable kind with a file of that name, if one has, and the asset is not loaded yet.
    static const Warmable* WarmableNamed(std::string_view name);

    /// The asset that a field's value names or spells out.
    template <class T>
    static Asset<T> From(const Node& node) {
        if (node.IsMap())
            return &As<T>(FromFields(node, DefaultType<T>()));
        return LoadNamedBy(node, [&] { return Load<T>(node.Text()); });
    }

private:
    template <class T>
    static TypeRegistry::Type DefaultType() {
        if constexpr (std::is_default_constructible_v<T>)
            return TypeRegistry::TypeOf<T>();
        else
            return {nullptr, T::Folder};
    }

    template <class T>
    static T& As(DataAsset& asset) {
        auto* typed = dynamic_cast<T*>(&asset);
        if (!typed)
            throw MissingDataError(asset.Name() + " is no " + TypeName<T>());
        return *typed;
    }

    template <class T>
    static bool LoadIfItCan(std::string_view name) {
        try {
            Load<T>(name);
            return true;
        } catch (const std::exception&) {
            return false;
        }
    }

    static DataAsset* Known(std::string_view folder, std::string_view name);
    static DataAsset& Keep(std::string_view folder, std::string_view name, std::unique_ptr<DataAsset> asset);
    static DataAsset& FromFields(const Node& node, const TypeRegistry::Type& type);
    static DataAsset& Read(const Node& node, std::string_view key, std::string name, TypeRegistry::Type type);

    std::map<std::pair<std::string, std::string>, std::unique_ptr<DataAsset>> _assets;
    std::vector<Warmable> _warmables;
    /// Assets written in place are known by their node's identity, which must therefore stay taken.
    std::vector<Node> _nodesInUse;
};

template <class T>
void ReadField(const Node& node, Asset<T>& asset, FieldScope) {
    asset = Assets::From<T>(node);
}

} // namespace QuillfenGames
