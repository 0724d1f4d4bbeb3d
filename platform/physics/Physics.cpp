/*
 * Runs the contact search over Box2D's dynamic tree, which holds the bounds of enabled colliders
 * that have a shape. Step first carries out the moves that bodies asked for, then refreshes
 * changed colliders, then searches, and only then reports, so every report of a step rests on the
 * same positions. Comparing with the previous step's contacts tells a new contact from a lasting
 * one.
 */
#include "platform/physics/Physics.h"

#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/world/Lifecycle.h"

#include <box2d/b2_dynamic_tree.h>

namespace QuillfenGames {
namespace {

/// Enough that meeting something does not allocate in the middle of play.
constexpr size_t ExpectedContacts = 64;

b2AABB BoxOf(const Rect& bounds) {
    return {{bounds.x, bounds.y}, {bounds.Max().x, bounds.Max().y}};
}

template <class Visitor>
void Query(const b2DynamicTree& tree, const Rect& bounds, Visitor visit) {
    struct Adapter {
        const b2DynamicTree& Tree;
        Visitor& Visit;

        // The tree calls this for each proxy whose box meets the bounds; returning true keeps the
        // query going.
        bool QueryCallback(int proxy) {
            Visit(*static_cast<Collider*>(Tree.GetUserData(proxy)));
            return true;
        }
    } adapter{tree, visit};
    tree.Query(&adapter, BoxOf(bounds));
}

} // namespace

Physics::Physics() : _tree(std::make_unique<b2DynamicTree>()) {
    _contacts.reserve(ExpectedContacts);
    _previousContacts.reserve(ExpectedContacts);
}

Physics::~Physics() = default;

void Physics::Step() {
    // By index, with the size read each time, so that a request noted during the loop is carried
    // out as well and cannot invalidate an iterator.
    for (size_t i = 0; i < _requests.size(); ++i) {
        if (RigidBody* body = _requests[i].Get())
            body->CarryOutRequests();
    }
    _requests.clear();

    // Must follow the requests, since moving an object can add its colliders to this list.
    for (const Ref<Collider>& collider : _changed) {
        if (collider)
            Refresh(*collider);
    }
    _changed.clear();

    // Swapping and clearing keeps the memory of both vectors for later steps.
    _previousContacts.swap(_contacts);
    _contacts.clear();
    for (const Ref<Collider>& searcher : _searchers)
        FindContactsOf(*searcher);
    // The order serves both the reports and the binary search, in this step and, after the swap,
    // in the next.
    std::ranges::sort(_contacts, {}, &Contact::Serials);

    // A pair {3, 7} found in both steps does not begin again. If 7 was enabled anew as 9 in
    // between, {3, 9} does. Enabling or disabling colliders during the reports leaves _contacts
    // alone.
    for (const Contact& contact : _contacts)
        Report(contact, !std::ranges::binary_search(_previousContacts, contact.Serials, {}, &Contact::Serials));
}

void Physics::Add(Collider& collider) {
    collider._serial = ++_lastSerial;
}

void Physics::Remove(Collider& collider) {
    collider._serial = 0;
    LeaveTree(collider);
    if (collider._body.IsSet())
        std::erase(_searchers, &collider);
}

void Physics::NoteChanged(Collider& collider) {
    _changed.emplace_back(&collider);
}

void Physics::NoteRequest(RigidBody& body) {
    _requests.emplace_back(&body);
}

void Physics::Refresh(Collider& collider) {
    collider._changed = false;
    // It was disabled after it was queued, and must not get back into the tree.
    if (collider._serial == 0)
        return;

    // Read before the collider's own Refresh clears it. Membership of _searchers depends on the
    // body alone, and erasing before adding keeps a collider in there once.
    const bool bodyWasStale = collider._bodyIsStale;
    collider.Refresh();
    if (bodyWasStale) {
        std::erase(_searchers, &collider);
        if (collider._body)
            _searchers.emplace_back(&collider);
    }

    if (collider._shape.IsEmpty())
        LeaveTree(collider);
    else if (collider._proxy == b2_nullNode)
        collider._proxy = _tree->CreateProxy(BoxOf(collider._shape.Bounds()), &collider);
    else
        _tree->MoveProxy(collider._proxy, BoxOf(collider._shape.Bounds()), {0, 0});
}

void Physics::LeaveTree(Collider& collider) {
    // Forgetting the proxy makes a second call harmless, as when a collider with an empty shape is
    // disabled.
    if (collider._proxy != b2_nullNode)
        _tree->DestroyProxy(std::exchange(collider._proxy, b2_nullNode));
}

void Physics::FindContactsOf(Collider& searcher) {
    if (searcher._shape.IsEmpty())
        return;
    Query(*_tree, searcher._shape.Bounds(), [&](Collider& other) {
        // Two bodies find each other; the earlier collider notes the contact.
        const bool isEarlier = searcher._serial < other._serial;
        // The query also returns the searcher itself, which the comparison of bodies rules out.
        // The tree compares only boxes, so the shapes have the last word.
        if (other._body == searcher._body || (other._body && !isEarlier) || !searcher._shape.Overlaps(other._shape))
            return;
        // If 7 has a body and 3 has none, only 7 searches, yet the contact is noted as {3, 7}, the
        // same key in every step.
        Collider& first = isEarlier ? searcher : other;
        Collider& second = isEarlier ? other : searcher;
        _contacts.push_back({{first._serial, second._serial}, &first, &second});
    });
}

void Physics::Report(const Contact& contact, bool begins) {
    Collider& first = *contact.First;
    Collider& second = *contact.Second;
    // An earlier report may have disabled a collider, which makes its serial 0, or enabled it
    // again under a new one.
    if (contact.Serials != std::pair(first._serial, second._serial) || first.IsBeingDestroyed() ||
        second.IsBeingDestroyed())
        return;

    const auto tell = [begins](Collider& own, Collider& other) {
        Lifecycle::ReportContact(own.Object(), other, begins);
        // A body on the collider's own object was told by the line above, and must not hear of it
        // twice.
        if (own._body && &own._body->Object() != &own.Object())
            Lifecycle::ReportContact(own._body->Object(), other, begins);
    };
    tell(first, second);
    tell(second, first);
}

} // namespace QuillfenGames
