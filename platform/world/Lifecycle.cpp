/*
 * Moves components through waking, enabling, starting, the steps of each frame and destruction.
 * Refresh compares the flags of objects and components with what was last reported and calls the
 * steps that are due; a newly running component then waits in a queue until RunStarts starts it
 * and puts it on the three step lists. Destroying only condemns, and DestroyCondemned frees later,
 * so a component stays valid while steps run. Flags are set before the step they stand for is
 * called, because that step may come back in here.
 */
#include "platform/world/Lifecycle.h"

namespace QuillfenGames {
namespace {

void SortByExecutionOrder(std::vector<Ref<Component>>& components) {
    // The order lambda needs live components, so freed ones go first.
    std::erase(components, nullptr);
    const auto order = [](const Ref<Component>& component) { return component->ExecutionOrder(); };
    if (std::ranges::is_sorted(components, {}, order))
        return;
    // A short list, the usual case within a frame, is sorted in place: a stable sort takes a buffer from the heap.
    if (components.size() > 32) {
        std::ranges::stable_sort(components, {}, order);
        return;
    }
    for (size_t i = 1; i < components.size(); ++i) {
        // Only a strictly lower number moves forward, so equals keep their order: 0, 5, -1 becomes
        // -1, 0, 5.
        for (size_t j = i; j > 0 && order(components[j]) < order(components[j - 1]); --j)
            std::swap(components[j], components[j - 1]);
    }
}

void Call(Component& component, void (Component::*step)()) {
    Log::Guarded([&] { (component.*step)(); }, &component);
}

template <class List>
List TakeFrom(std::vector<List>& spare) {
    if (spare.empty())
        return {};
    List list = std::move(spare.back());
    spare.pop_back();
    return list;
}

template <class List>
void GiveTo(std::vector<List>& spare, List list) {
    list.clear();
    spare.push_back(std::move(list));
}

} // namespace

void Lifecycle::RunStarts() {
    // A Start may enable further components; they queue and start in this same call.
    while (!_waitingToStart.empty()) {
        // The list goes back to the spares, so that a component that starts later has room waiting for it.
        Components starting = std::exchange(_waitingToStart, TakeList());
        SortByExecutionOrder(starting);
        for (const Ref<Component>& component : starting) {
            // One that was disabled meanwhile queues again when it is enabled.
            if (!component->_running || std::exchange(component->_started, true))
                continue;
            Call(*component, &Component::Start);
            for (Components* list : {&_physicsSteps, &_updates, &_lateUpdates})
                list->push_back(component);
        }
        // New entries were added at the end and must be put in among the older ones.
        for (Components* list : {&_physicsSteps, &_updates, &_lateUpdates})
            SortByExecutionOrder(*list);
        GiveBack(std::move(starting));
    }
}

void Lifecycle::Run(Components& components, void (Component::*step)()) {
    // Only RunStarts adds to the lists, so they hold still meanwhile.
    size_t kept = 0;
    for (const Ref<Component>& entry : components) {
        Component* component = entry.Get();
        if (component && component->_running)
            Call(*component, step);
        // The base version of a step sets _idle, and it is reset here because the next list judges
        // by it afresh. A disabled component keeps its place, as it was not called.
        if (component && !std::exchange(component->_idle, false))
            components[kept++] = entry;
    }
    components.resize(kept);
}

void Lifecycle::ReportContact(SceneObject& object, Collider& other, bool begins) {
    // By index, since a notice may attach components and so move the vector's storage.
    for (size_t i = 0; i < object._components.size(); ++i) {
        Component& component = *object._components[i];
        if (component._running)
            Log::Guarded([&] { begins ? component.OnContactBegin(other) : component.OnContactStay(other); },
                         &component);
    }
}

void Lifecycle::Refresh(SceneObject& object) {
    // A step that this calls may refresh other objects in turn, each with a list of its own.
    Components affected = TakeList();
    SpreadActivity(object, affected);
    SortByExecutionOrder(affected);
    // The activity of the whole tree is settled before the first step runs, so execution order
    // holds across objects.
    for (const Ref<Component>& component : affected)
        Refresh(*component);
    GiveBack(std::move(affected));
    Notify(object._parent, &Component::OnChildrenChanged);
}

Lifecycle::Components Lifecycle::TakeList() {
    return TakeFrom(Get()._spareLists);
}

void Lifecycle::GiveBack(Components list) {
    GiveTo(Get()._spareLists, std::move(list));
}

Lifecycle::Objects Lifecycle::TakeObjectList() {
    return TakeFrom(Get()._spareObjectLists);
}

void Lifecycle::GiveBack(Objects list) {
    GiveTo(Get()._spareObjectLists, std::move(list));
}

void Lifecycle::SpreadActivity(SceneObject& object, Components& affected) {
    const bool active = object._activeSelf && !object._ending && (!object._parent || object._parent->_active);
    // Without a change here, nothing beneath can change either, so the walk ends.
    if (std::exchange(object._active, active) == active)
        return;
    for (const auto& component : object._components) {
        affected.emplace_back(component.get());
        component->StopRoutines();
    }
    for (const auto& child : object._children)
        SpreadActivity(*child, affected);
}

void Lifecycle::Refresh(Component& component) {
    if (component._object->_active && !component._ending && !std::exchange(component._awake, true))
        Call(component, &Component::Wake);

    // Read after Wake, which may have disabled the component; then neither OnEnabled nor Start
    // follows.
    const bool running = component.IsActiveAndEnabled();
    if (std::exchange(component._running, running) == running)
        return;
    if (running && !component._started)
        Get()._waitingToStart.emplace_back(&component);
    Call(component, running ? &Component::OnEnabled : &Component::OnDisabled);
}

void Lifecycle::Notify(SceneObject* object, void (Component::*notice)()) {
    for (size_t i = 0; object && i < object->_components.size(); ++i) {
        if (object->_components[i]->_running)
            Call(*object->_components[i], notice);
    }
}

void Lifecycle::NoteMoved(SceneObject& object) {
    Notify(&object, &Component::OnMoved);
}

void Lifecycle::NoteNewParent(SceneObject& object, SceneObject* previousParent) {
    object.Visit(false, [](SceneObject& moved) { Notify(&moved, &Component::OnParentChanged); });
    Notify(previousParent, &Component::OnChildrenChanged);
    // Also tells the new parent that its children changed.
    Refresh(object);
}

void Lifecycle::End(const Components& components) {
    // Everything is disabled before the first OnDestroyed runs; _ending, set by then, makes
    // IsActiveAndEnabled false.
    for (const Ref<Component>& component : components)
        Refresh(*component);
    for (const Ref<Component>& component : components) {
        if (component->_awake)
            Call(*component, &Component::OnDestroyed);
    }
}

void Lifecycle::DestroyCondemned() {
    // Last steps may condemn more, or hang new objects under dying ones: go round until nothing new turns up.
    Components ending = TakeList();
    for (bool foundMore = true; foundMore;) {
        ending.clear();
        const auto gather = [&](Component* component) {
            // Marks each once, so a component condemned both alone and with its object ends once,
            // and the rounds come to an end.
            if (component && !std::exchange(component->_ending, true))
                ending.emplace_back(component);
        };
        for (const Ref<Component>& component : _condemnedComponents)
            gather(component.Get());
        // The size is read anew each time, because destroying a child can lengthen the list.
        for (size_t i = 0; i < _condemnedObjects.size(); ++i) {
            SceneObject& object = *_condemnedObjects[i];
            object._ending = true;
            object._active = false;
            for (const auto& component : object._components)
                gather(component.get());
            for (const auto& child : object._children)
                child->Destroy();
        }
        foundMore = !ending.empty();
        SortByExecutionOrder(ending);
        End(ending);
    }
    GiveBack(std::move(ending));

    // What is freed here may condemn more, for the next time.
    Components freeing = std::exchange(_condemnedComponents, TakeList());
    // Condemned components go before condemned objects: freeing an object first would take its
    // components along and leave null entries here.
    for (const Ref<Component>& component : freeing) {
        auto& siblings = component->_object->_components;
        const auto place = std::ranges::find(siblings, component.Get(), &std::unique_ptr<Component>::get);
        // Held until the end of this pass, so that the sibling list is already in order when the
        // destructor runs.
        const std::unique_ptr<Component> freed = std::move(*place);
        siblings.erase(place);
    }
    GiveBack(std::move(freeing));
    Objects detaching = std::exchange(_condemnedObjects, TakeObjectList());
    Objects bereaved = TakeObjectList();
    for (const Ref<SceneObject>& object : detaching) {
        // Already freed along with an object above it.
        if (!object)
            continue;
        bereaved.emplace_back(object->_parent);
        object->Detach();
    }
    GiveBack(std::move(detaching));
    // Parents are told after the objects are freed; one that was freed itself is null, which
    // Notify passes over.
    for (const Ref<SceneObject>& parent : bereaved)
        Notify(parent.Get(), &Component::OnChildrenChanged);
    GiveBack(std::move(bereaved));
}

} // namespace QuillfenGames
