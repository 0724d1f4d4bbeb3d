#pragma once

#include "platform/world/Component.h"

namespace QuillfenGames {

/// Takes components through their steps, and is the only place where objects and components are freed.
class Lifecycle : public System<Lifecycle> {
public:
    /// Gives their start step to the components that are waiting for it.
    void RunStarts();
    void RunPhysicsSteps() { Run(_physicsSteps, &Component::PhysicsStep); }
    void RunUpdates() { Run(_updates, &Component::Update); }
    void RunLateUpdates() { Run(_lateUpdates, &Component::LateUpdate); }
    /// Never call this from inside game code, which may still hold pointers to what it frees.
    void DestroyCondemned();

    /// Tells the enabled components of the object about a contact.
    static void ReportContact(SceneObject& object, Collider& other, bool begins);

    /// Wakes, enables and disables to match the flags of the object and all beneath it.
    static void Refresh(SceneObject& object);
    static void Refresh(Component& component);
    static void Condemn(SceneObject& object) { Get()._condemnedObjects.emplace_back(&object); }
    static void Condemn(Component& component) { Get()._condemnedComponents.emplace_back(&component); }
    static void NoteMoved(SceneObject& object);
    static void NoteNewParent(SceneObject& object, SceneObject* previousParent);

private:
    using Components = std::vector<Ref<Component>>;

    static void Run(Components& components, void (Component::*step)());
    static void Notify(SceneObject* object, void (Component::*notice)());
    static void SpreadActivity(SceneObject& object, Components& affected);
    static void End(const Components& components);
    using Objects = std::vector<Ref<SceneObject>>;
    /// Lists kept with their room, so that objects going in and out of use, and their freeing, allocate nothing.
    static Components TakeList();
    static void GiveBack(Components list);
    static Objects TakeObjectList();
    static void GiveBack(Objects list);

    Components _waitingToStart;
    Components _physicsSteps, _updates, _lateUpdates;
    Objects _condemnedObjects;
    Components _condemnedComponents;
    std::vector<Components> _spareLists;
    std::vector<Objects> _spareObjectLists;
};

} // namespace QuillfenGames
