#pragma once

#include "platform/content/Fields.h"
#include "platform/world/SceneObject.h"

namespace QuillfenGames {

/// A loaded scene: the object tree of its file, and whatever was put beside that since.
class Scene final : public Tracked {
public:
    explicit Scene(std::string name, std::string path = "") : _name(std::move(name)), _path(std::move(path)) {}

    const std::string& Name() const { return _name; }
    /// Its file, relative to the data folder.
    const std::string& Path() const { return _path; }
    const SceneObject::List& Roots() const { return _roots; }

private:
    friend class SceneObject;

    std::string _name, _path;
    SceneObject::List _roots;
};

/// Names a scene, loaded or not. In data: the name.
struct SceneReference {
    std::string Name;

    /// Whether the game's data has such a scene.
    bool IsInBuild() const;
    bool operator==(const SceneReference&) const = default;
};

/// Fails for a scene that is not in the build.
void ReadField(const Node& node, SceneReference& scene, FieldScope);

} // namespace QuillfenGames
