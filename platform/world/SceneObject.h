#pragma once

#include "platform/base/Math.h"
#include "platform/base/Ref.h"
#include "platform/base/TypeName.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace QuillfenGames {

class Component;
class Scene;

/// Thrown by SceneObject::Get when the object lacks the component.
class MissingComponentError : public std::logic_error {
public:
    using logic_error::logic_error;
};

/// A node of a scene: a name, a pose relative to its parent, components and children.
/// Pointers and references to objects and components hold until the end of the present step; keep a Ref for longer.
class SceneObject final : public Tracked {
public:
    using List = std::vector<std::unique_ptr<SceneObject>>;

    /// A new empty object under the parent, or at the top of the active scene.
    static SceneObject& Create(std::string name, SceneObject* parent = nullptr);

    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;
    ~SceneObject() override;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    bool HasTag(std::string_view tag) const { return _tag == tag; }
    const std::string& Layer() const { return _layer; }
    std::string ToString() const override { return _name; }

    /// Active itself and under active parents only.
    bool IsActive() const { return _active; }
    bool IsActiveSelf() const { return _activeSelf; }
    /// Components wake, and are enabled or disabled, before this returns.
    void SetActive(bool active);

    /// The object and all beneath it go at the end of the present physics step or frame; until then they work on.
    void Destroy();
    void DestroyChildren();
    bool IsBeingDestroyed() const { return _doomed || (_parent && _parent->IsBeingDestroyed()); }

    Scene& OwningScene() const { return _parent ? _parent->OwningScene() : *_scene; }
    SceneObject* Parent() const { return _parent; }
    const List& Children() const { return _children; }
    SceneObject& Child(size_t index) const { return *_children.at(index); }
    /// Whether this is that object or lies beneath it.
    bool IsWithin(const SceneObject& ancestor) const;
    /// Becomes the parent's last child, or without one a top object of its scene. Keeps its pose in the world.
    void SetParent(SceneObject* parent);
    /// Moves it out of its scene, to where no scene change reaches it.
    void KeepAcrossScenes();

    Vec2 LocalPosition() const { return _position; }
    float LocalRotation() const { return _rotation; }
    Vec2 LocalScale() const { return _scale; }
    void SetLocalPosition(Vec2 position) { SetLocalPose(position, _rotation, _scale); }
    void SetLocalRotation(float degrees) { SetLocalPose(_position, degrees, _scale); }
    void SetLocalScale(Vec2 scale) { SetLocalPose(_position, _rotation, scale); }
    void SetLocalPose(Vec2 position, float degrees, Vec2 scale);

    Vec2 Position() const { return LocalToWorld().Origin; }
    float Rotation() const { return _parent ? _parent->Rotation() + _rotation : _rotation; }
    /// The product of the scales down to here; exact unless a turned child lies under an unevenly scaled parent.
    Vec2 WorldScale() const { return _parent ? _parent->WorldScale() * _scale : _scale; }
    void SetPosition(Vec2 position);
    void SetRotation(float degrees);
    const Affine& LocalToWorld() const;

    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    /// Wakes at once if the object is active.
    template <class T>
    T& Add() {
        return static_cast<T&>(Attach(std::make_unique<T>()));
    }

    /// The first component that is a T (a class or an interface), or null.
    template <class T>
    T* Find() const {
        for (const auto& component : _components) {
            if (auto* found = dynamic_cast<T*>(component.get()))
                return found;
        }
        return nullptr;
    }

    template <class T>
    T& Get() const {
        if (T* found = Find<T>())
            return *found;
        throw MissingComponentError("The object '" + _name + "' has no " + TypeName<T>() + " component.");
    }

    template <class T>
    std::vector<T*> FindAll() const {
        std::vector<T*> all;
        Collect(all);
        return all;
    }

    /// Calls the visitor for each of its components of that kind, without gathering them first.
    template <class T, class Visitor>
    void ForEach(Visitor&& visit) const {
        for (const auto& component : _components) {
            if (auto* found = dynamic_cast<T*>(component.get()))
                visit(*found);
        }
    }

    /// On this object or the nearest above it.
    template <class T>
    T* FindInParents() const {
        T* found = Find<T>();
        return found || !_parent ? found : _parent->FindInParents<T>();
    }

    /// On this object, then depth first beneath it.
    template <class T>
    std::vector<T*> FindAllInChildren(bool includeInactive = false) const {
        std::vector<T*> all;
        Visit(includeInactive, [&](const SceneObject& object) { object.Collect(all); });
        return all;
    }

    template <class T>
    T* FindInChildren(bool includeInactive = false) const {
        const std::vector<T*> all = FindAllInChildren<T>(includeInactive);
        return all.empty() ? nullptr : all.front();
    }

    /// Calls the visitor for this object, then depth first for those beneath it. It must not rearrange them.
    template <class Visitor>
    void Visit(bool includeInactive, Visitor&& visit) const {
        if (!_active && !includeInactive)
            return;
        visit(const_cast<SceneObject&>(*this));
        for (const auto& child : _children)
            child->Visit(includeInactive, visit);
    }

private:
    friend class Blueprint;
    friend class Lifecycle;
    friend class Scene;

    explicit SceneObject(std::string name);
    /// Makes an object that is not yet active, whatever its own flag says, at the end of the parent's or scene's list.
    static SceneObject& Append(std::string name, SceneObject* parent, Scene& scene);

    Component& Attach(std::unique_ptr<Component> component);
    List& Siblings() const;
    std::unique_ptr<SceneObject> Detach();
    void MoveTo(SceneObject* parent, Scene& scene);
    void NoteMoved();

    template <class T>
    void Collect(std::vector<T*>& all) const {
        ForEach<T>([&](T& found) { all.push_back(&found); });
    }

    std::string _name, _tag, _layer = "Default";
    SceneObject* _parent = nullptr;
    /// Kept up to date for top objects only.
    Scene* _scene = nullptr;
    List _children;
    std::vector<std::unique_ptr<Component>> _components;

    Vec2 _position{0}, _scale{1};
    float _rotation = 0;
    mutable Affine _localToWorld;
    mutable bool _localToWorldIsStale = true;

    bool _activeSelf = true;
    bool _active = false;
    bool _doomed = false;
    /// Its components have had, or are having, their last steps.
    bool _ending = false;
};

} // namespace QuillfenGames
