#pragma once

#include "platform/base/Log.h"
#include "platform/content/Asset.h"
#include "platform/routines/Routines.h"
#include "platform/world/SceneFields.h"
#include "platform/world/SceneObject.h"

namespace QuillfenGames {

class Collider;

/// A piece of behaviour on a scene object. Constructors and destructors do nothing but hold values: the work goes
/// into the steps below. What a step throws is logged, and the frame goes on.
class Component : public Described {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    SceneObject& Object() const { return *_object; }

    /// In data: `enabled: false`.
    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const { return _enabled && _object->IsActive() && !_ending; }

    /// Removes this component alone, at the end of the present physics step or frame.
    void Destroy();
    bool IsBeingDestroyed() const { return _doomed || _object->IsBeingDestroyed(); }

    /// Starts a routine that also ends when the object is deactivated.
    RoutineHandle RunWhileActive(Routine routine);
    /// Ends every routine started with RunWhileActive.
    void StopRoutines() { _activeSpell.reset(); }

    /// "Player (QuillfenGames::VeltrimPlok::HasHealth)"
    std::string ToString() const override;

    /// Lower numbers take each step earlier.
    virtual int ExecutionOrder() const { return 0; }

protected:
    /// Once, when the object is first active, even if the component is disabled. Its fields are set by then.
    virtual void Wake() {}
    /// Whenever it becomes, or stops being, both enabled and on an active object.
    virtual void OnEnabled() {}
    virtual void OnDisabled() {}
    /// Once, before its first frame, and after everything that came with it has woken.
    virtual void Start() {}
    /// Only if it has woken. All that is destroyed along with it is still there.
    virtual void OnDestroyed() {}

    // Notices to enabled components. They arrive in the middle of the change, so note them and act later.
    /// The object's pose in the world has changed.
    virtual void OnMoved() {}
    /// The object, or one above it, has a new parent.
    virtual void OnParentChanged() {}
    /// A child came, went, or was activated or deactivated.
    virtual void OnChildrenChanged() {}

    virtual void OnContactBegin(Collider& /*other*/) {}
    /// In every later physics step of the contact.
    virtual void OnContactStay(Collider& /*other*/) {}

private:
    friend class Blueprint;
    friend class Lifecycle;
    friend class SceneObject;

    // A component that does not override one of these is taken off that list, and so costs nothing per frame.
    virtual void PhysicsStep() { _idle = true; }
    virtual void Update() { _idle = true; }
    /// After routines and tweens: for whatever follows the frame's final poses.
    virtual void LateUpdate() { _idle = true; }

    SceneObject* _object = nullptr;
    std::unique_ptr<Tracked> _activeSpell;
    bool _enabled = true;
    bool _awake = false;
    /// Between OnEnabled and OnDisabled.
    bool _running = false;
    bool _started = false;
    bool _idle = false;
    bool _doomed = false;
    bool _ending = false;
};

} // namespace QuillfenGames
