#pragma once

#include "platform/base/Event.h"
#include "platform/content/Fields.h"
#include "platform/world/SceneObject.h"

// The field types that reach other objects of the scene.
namespace QuillfenGames {

/// The nearest object that the node names and the test accepts: beneath the scope's object first, then beneath its
/// parent, and so on up. "Panel/Title" is a Title somewhere beneath a Panel; "." is the object itself, ".." its parent.
SceneObject& FindNamedObject(const Node& node, FieldScope scope, std::string_view wanted,
                             const std::function<bool(const SceneObject&)>& accepts);

void ReadField(const Node& node, Ref<SceneObject>& object, FieldScope scope);

/// A component is named by its object.
template <class T>
void ReadField(const Node& node, Ref<T>& component, FieldScope scope) {
    const auto hasOne = [](const SceneObject& object) { return object.Find<T>() != nullptr; };
    component = FindNamedObject(node, scope, TypeName<T>(), hasOne).template Find<T>();
}

/// Binds one entry of an event's list in the data:
///
///     {call: SetPause.PauseGame}                           a component of the event's own object
///     {on: Panels, call: Tabs.SelectTab, with: 2}          of another object, with a fixed argument
///     {on: Hint, call: SetActive, with: false}             the object itself
///     {asset: ToMainMenu, call: SceneLoader.Load}          a data asset
///
/// Without `with`, an operation that takes an argument gets the event's.
Callback<const void*> BindCall(const Node& node, FieldScope scope, const std::type_info* eventArgument);

inline void ReadField(const Node& node, Event<>& event, FieldScope scope) {
    for (const Node& entry : node.Items()) {
        const auto call = BindCall(entry, scope, nullptr);
        event.Add(call.Owner(), [call] { call(nullptr); });
    }
}

template <class Argument>
void ReadField(const Node& node, Event<Argument>& event, FieldScope scope) {
    for (const Node& entry : node.Items()) {
        const auto call = BindCall(entry, scope, &typeid(Argument));
        event.Add(call.Owner(), [call](Argument argument) { call(&argument); });
    }
}

} // namespace QuillfenGames
