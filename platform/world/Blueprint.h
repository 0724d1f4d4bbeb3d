#pragma once

#include "platform/content/TypeRegistry.h"
#include "platform/world/SceneObject.h"

#include <functional>

namespace QuillfenGames {

/// An object tree as data describes it, with every template it uses worked in. docs/scenes.md has the form.
class Blueprint {
public:
    explicit Blueprint(const Node& description) { Read(description, 0); }

    /// Makes the objects and sets their fields, but wakes nothing. A failure leaves nothing behind.
    SceneObject& Build(SceneObject* parent, Scene& scene) const;
    /// Makes the objects at once, and gives the setting of each component's fields as a step of its own, in the
    /// order that Build sets them, so that a build can be spread over frames. Nothing wakes.
    SceneObject& BuildInSteps(SceneObject* parent, Scene& scene, std::vector<std::function<void()>>& steps) const;

private:
    struct Part {
        const TypeRegistry::Type* Type;
        Node Values;
    };

    Blueprint() = default;

    void Read(const Node& description, int depth);
    void UseTemplate(const Node& name, const Node& description, int depth);
    void Amend(const Node& description, int depth);
    void AmendComponents(const Node& components);
    void AddChildren(const Node& children, int depth);
    Blueprint* FindDescendant(std::string_view name);

    SceneObject& MakeObjects(SceneObject* parent, Scene& scene) const;
    void SetFields(SceneObject& object) const;
    void SetFields(SceneObject& object, size_t component) const;
    void ListSteps(SceneObject& object, std::vector<std::function<void()>>& steps) const;

    std::string _name = "Object", _tag, _layer = "Default";
    bool _active = true;
    Vec2 _position{0}, _scale{1};
    float _rotation = 0;
    std::vector<Part> _components;
    std::vector<Blueprint> _children;
};

} // namespace QuillfenGames
