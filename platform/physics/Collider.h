#pragma once

#include "platform/physics/Shape.h"
#include "platform/world/Component.h"

namespace QuillfenGames {

class RigidBody;

/// An area that reports contacts and pushes nothing. It follows its object's position, rotation and scale.
class Collider : public Component {
public:
    void Describe(Fields& fields) override { fields("_offset", _offset); }

    Vec2 Offset() const { return _offset; }
    void SetOffset(Vec2 offset);

protected:
    /// Adds the area to the empty shape. The transform takes in the offset.
    virtual void BuildShape(Shape& shape, const Affine& toWorld) const = 0;
    /// Has the shape built again before the next contacts are looked for.
    void NoteChanged();

private:
    friend class Physics;
    friend class RigidBody;

    void OnEnabled() final;
    void OnDisabled() final;
    void OnMoved() final { NoteChanged(); }
    void OnParentChanged() final { NoteBodyChanged(); }

    void NoteBodyChanged();
    /// Brings the shape and the body up to date.
    void Refresh();

    Vec2 _offset{0};
    Shape _shape;
    /// The nearest enabled one, on this object or above it.
    Ref<RigidBody> _body;
    /// New each time it is enabled; 0 while it is not.
    uint64_t _serial = 0;
    int _proxy = -1;
    bool _changed = false;
    bool _bodyIsStale = true;
};

} // namespace QuillfenGames
