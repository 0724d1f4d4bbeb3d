#pragma once

#include "platform/content/Asset.h"
#include "platform/world/Blueprint.h"

#include <optional>

namespace QuillfenGames {

/// An object tree to be made while the game runs. It may refer to nothing outside itself.
class TemplateAsset final : public DataAsset {
public:
    static constexpr std::string_view Folder = "templates";
    static std::unique_ptr<TemplateAsset> Load(std::string_view name);

    struct Pose {
        Vec2 Position;
        float Rotation;
    };

    void Describe(Fields& fields) override;
    SceneObject& Instantiate(SceneObject* parent, std::optional<Pose> worldPose) const;

private:
    void Prepare(const Node& description);

    std::optional<Blueprint> _blueprint;
};

/// A field that holds a template whose top object carries a T. In data: a template's name, or an object written in
/// place, which may itself `use` a template.
template <class T = SceneObject>
class Template {
public:
    Template() = default;
    explicit Template(std::string_view name) : _asset(Assets::Load<TemplateAsset>(name)) {}

    explicit operator bool() const { return static_cast<bool>(_asset); }

    /// The copy has woken when this returns. Without a parent it joins the active scene.
    T& Instantiate(SceneObject* parent = nullptr) const { return Pick(_asset->Instantiate(parent, std::nullopt)); }

    /// At a position and rotation in the world.
    T& Instantiate(Vec2 position, float rotation = 0, SceneObject* parent = nullptr) const {
        return Pick(_asset->Instantiate(parent, TemplateAsset::Pose{position, rotation}));
    }

    friend void ReadField(const Node& node, Template& field, FieldScope) {
        field._asset = Assets::From<TemplateAsset>(node);
    }

private:
    static T& Pick(SceneObject& object) {
        if constexpr (std::same_as<T, SceneObject>)
            return object;
        else
            return object.Get<T>();
    }

    Asset<TemplateAsset> _asset;
};

} // namespace QuillfenGames
