#pragma once

#include "platform/base/Ref.h"
#include "platform/base/System.h"

#include <memory>
#include <vector>

class b2DynamicTree;

namespace QuillfenGames {

class Collider;
class RigidBody;

/// Finds the colliders that overlap, and tells the components on their objects and on their bodies' objects.
///
/// A contact needs a rigid body on at least one side, and not the same one on both. Only those colliders search, and
/// only colliders that have changed are built again, so one at rest costs nothing.
///
/// Contacts come in the order in which their colliders were enabled. Each reaches both sides, whatever the first side
/// does. Later contacts of that step leave out colliders that have been disabled or whose destruction was asked for.
class Physics final : public System<Physics> {
public:
    Physics();
    ~Physics();

    void Step();

private:
    friend class Collider;
    friend class RigidBody;

    struct Contact {
        /// The lower comes first.
        std::pair<uint64_t, uint64_t> Serials;
        Ref<Collider> First, Second;
    };

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void NoteChanged(Collider& collider);
    void NoteRequest(RigidBody& body);

    void Refresh(Collider& collider);
    void LeaveTree(Collider& collider);
    void FindContactsOf(Collider& searcher);
    static void Report(const Contact& contact, bool begins);

    std::unique_ptr<b2DynamicTree> _tree;
    uint64_t _lastSerial = 0;
    std::vector<Ref<RigidBody>> _requests;
    std::vector<Ref<Collider>> _changed;
    /// The colliders that belong to a rigid body.
    std::vector<Ref<Collider>> _searchers;
    std::vector<Contact> _contacts, _previousContacts;
};

} // namespace QuillfenGames
