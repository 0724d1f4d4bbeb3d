/*
 * Keeps the object tree and the poses in it. Each object is owned by one list, its parent's
 * children or its scene's roots, and changing parents moves that ownership from list to list.
 * World transforms are cached: a change of pose marks the whole subtree stale, and the matrix is
 * rebuilt when next asked for. Changes of activity, parent and pose, as well as destruction, are
 * passed on to Lifecycle after the object's own fields are set.
 */
#include "platform/world/SceneObject.h"

#include "platform/world/Lifecycle.h"
#include "platform/world/Scenes.h"

namespace QuillfenGames {

SceneObject::SceneObject(std::string name) : _name(std::move(name)) {}

// Defined here because the header only declares Component, and deleting the owned components needs
// the full type.
SceneObject::~SceneObject() = default;

SceneObject& SceneObject::Create(std::string name, SceneObject* parent) {
    SceneObject& object = Append(std::move(name), parent, Scenes::Active());
    Lifecycle::Refresh(object);
    return object;
}

// The parent and scene must be set before Siblings is called, since it picks the list from them.
// The object stays inactive until the caller refreshes it through Lifecycle.
SceneObject& SceneObject::Append(std::string name, SceneObject* parent, Scene& scene) {
    std::unique_ptr<SceneObject> object(new SceneObject(std::move(name)));
    object->_parent = parent;
    object->_scene = &scene;
    List& siblings = object->Siblings();
    return *siblings.emplace_back(std::move(object));
}

void SceneObject::SetActive(bool active) {
    // The flag is written before the refresh, and setting the value it already has does nothing.
    if (std::exchange(_activeSelf, active) != active)
        Lifecycle::Refresh(*this);
}

void SceneObject::Destroy() {
    if (!std::exchange(_doomed, true))
        Lifecycle::Condemn(*this);
}

void SceneObject::DestroyChildren() {
    for (const auto& child : _children)
        child->Destroy();
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

void SceneObject::SetParent(SceneObject* parent) {
    // Such a move would make the subtree own itself, cut off from every scene. IsWithin counts the
    // object itself, so that case is refused too.
    if (parent && parent->IsWithin(*this))
        throw std::logic_error("The object '" + _name + "' cannot become a child of itself.");
    MoveTo(parent, OwningScene());
}

void SceneObject::KeepAcrossScenes() {
    MoveTo(nullptr, Scenes::Lasting());
}

void SceneObject::MoveTo(SceneObject* parent, Scene& scene) {
    // The world pose is read first, because all three values depend on the parent that is about to
    // change.
    const Vec2 position = Position();
    const float rotation = Rotation();
    const Vec2 scale = WorldScale();
    SceneObject* previousParent = _parent;

    // Detaching comes before the new parent and scene are set, as it finds the old list through
    // them. Until the push below, this local pointer is the only owner.
    std::unique_ptr<SceneObject> self = Detach();
    _parent = parent;
    _scene = &scene;
    Siblings().push_back(std::move(self));

    // The local pose is worked out backwards from the world pose: a world scale of 6 under a
    // parent scaled 2 becomes 3, and a rotation of 90 under 30 becomes 60. If either axis of the
    // parent's scale is zero, the local scale is left as it was rather than divided by zero.
    const Vec2 parentScale = parent ? parent->WorldScale() : Vec2(1);
    if (parentScale.x != 0 && parentScale.y != 0)
        _scale = scale / parentScale;
    _rotation = parent ? rotation - parent->Rotation() : rotation;
    _position = parent ? parent->LocalToWorld().Inverse().Point(position) : position;
    NoteMoved();
    Lifecycle::NoteNewParent(*this, previousParent);
}

SceneObject::List& SceneObject::Siblings() const {
    return _parent ? _parent->_children : _scene->_roots;
}

std::unique_ptr<SceneObject> SceneObject::Detach() {
    List& siblings = Siblings();
    const auto place = std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get);
    std::unique_ptr<SceneObject> self = std::move(*place);
    siblings.erase(place);
    return self;
}

void SceneObject::SetLocalPose(Vec2 position, float degrees, Vec2 scale) {
    if (position == _position && degrees == _rotation && scale == _scale)
        return;
    _position = position;
    _rotation = degrees;
    _scale = scale;
    NoteMoved();
}

void SceneObject::SetPosition(Vec2 position) {
    SetLocalPosition(_parent ? _parent->LocalToWorld().Inverse().Point(position) : position);
}

void SceneObject::SetRotation(float degrees) {
    SetLocalRotation(_parent ? degrees - _parent->Rotation() : degrees);
}

const Affine& SceneObject::LocalToWorld() const {
    // The parent's matrix is fetched through the same method, so stale ancestors are rebuilt
    // first.
    if (std::exchange(_localToWorldIsStale, false)) {
        const Affine local = Affine::From(_position, _rotation, _scale);
        _localToWorld = _parent ? _parent->LocalToWorld() * local : local;
    }
    return _localToWorld;
}

// Descendants are marked too, since their cached matrices contain this one's. Lifecycle hears of
// the children before their parent.
void SceneObject::NoteMoved() {
    _localToWorldIsStale = true;
    for (const auto& child : _children)
        child->NoteMoved();
    Lifecycle::NoteMoved(*this);
}

Component& SceneObject::Attach(std::unique_ptr<Component> component) {
    Component& attached = *_components.emplace_back(std::move(component));
    // The owner is set before the refresh, which may wake the component at once.
    attached._object = this;
    Lifecycle::Refresh(attached);
    return attached;
}

} // namespace QuillfenGames
