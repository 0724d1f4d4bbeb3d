/*
 * Keeps the selected object, the open modal layers, and a hold for each layer that keeps the
 * selection. Open stores the present selection as the layer's heir, Set turns wishes from outside
 * into heirs, and Close hands the heir on. Change replaces the selection and tells both objects.
 */
#include "platform/canvas/events/Selection.h"

#include "platform/canvas/events/Dispatch.h"
#include "platform/canvas/events/ModalLayer.h"

namespace QuillfenGames {

void Selection::Set(SceneObject* object, SelectionCause cause) {
    auto& holds = Get()._holds;
    // Walks down to the lowest hold that keeps the object out. With A open and B above it, an
    // object in A becomes B's heir, and one outside both becomes A's.
    auto firstInTheWay = holds.end();
    while (firstInTheWay != holds.begin() && !(object && object->IsWithin(*std::prev(firstInTheWay)->Layer)))
        --firstInTheWay;
    if (firstInTheWay == holds.end())
        Get().Change(object, cause);
    else
        firstInTheWay->Heir = object;
}

void Selection::Release(const SceneObject& object) {
    if (Current() == &object)
        Get().Change(nullptr, SelectionCause::Plain);
}

bool Selection::CanReach(const SceneObject& object) {
    return Get()._holds.empty() || object.IsWithin(*Get()._holds.back().Layer);
}

bool Selection::InputReaches(const SceneObject& object) {
    return !TopLayer() || object.IsWithin(TopLayer()->Object());
}

ModalLayer* Selection::TopLayer() {
    return Get()._layers.empty() ? nullptr : Get()._layers.back().Get();
}

bool Selection::IsUnseen() {
    return Cause() == SelectionCause::Plain && Get()._changedIn == Time::FrameCount();
}

void Selection::Open(ModalLayer& layer) {
    _layers.emplace_back(&layer);
    if (!layer.HoldsSelection())
        return;
    _holds.push_back({&layer.Object(), _current});
    Change(nullptr, SelectionCause::Plain);
}

void Selection::Close(ModalLayer& layer) {
    std::erase(_layers, &layer);
    const auto hold = std::ranges::find(_holds, Ref(&layer.Object()), &Hold::Layer);
    if (hold == _holds.end())
        return;
    const Ref<SceneObject> heir = hold->Heir;
    // A layer that closes beneath another leaves its heir to the one above, which still holds the
    // selection.
    if (const auto above = _holds.erase(hold); above != _holds.end())
        above->Heir = heir;
    else
        Change(heir.Get(), SelectionCause::Plain);
}

void Selection::Change(SceneObject* object, SelectionCause cause) {
    if (_current == object)
        return;
    SceneObject* previous = std::exchange(_current, object).Get();
    _cause = cause;
    _changedIn = Time::FrameCount();
    Dispatch::Send(previous, &ISelectHandler::OnDeselect);
    // OnDeselect may have selected something else, and then this object must not be told that it
    // is selected.
    if (_current == object)
        Dispatch::Send(object, &ISelectHandler::OnSelect, cause);
}

} // namespace QuillfenGames
