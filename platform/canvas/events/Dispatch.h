#pragma once

#include "platform/world/Component.h"

namespace QuillfenGames {

/// Finds and calls the handlers of interface events. Only enabled components on active objects count.
namespace Dispatch {

template <class Handler>
Handler* AsHandler(Component& component) {
    return component.IsActiveAndEnabled() && !component.IsBeingDestroyed() ? dynamic_cast<Handler*>(&component)
                                                                           : nullptr;
}

template <class Handler>
bool Handles(const SceneObject* object) {
    return object && std::ranges::any_of(object->Components(), [](const auto& component) {
               return AsHandler<Handler>(*component) != nullptr;
           });
}

/// The object itself or the nearest above it that has such a handler.
template <class Handler>
SceneObject* Nearest(SceneObject* object) {
    while (object && !Handles<Handler>(object))
        object = object->Parent();
    return object;
}

/// To every handler that the object has when the event begins, so that a click which hides its button still sounds.
template <class Handler, class... Parameters, class... Args>
void Send(SceneObject* object, void (Handler::*method)(Parameters...), const Args&... args) {
    if (!object)
        return;
    std::vector<std::pair<Handler*, Component*>> handlers;
    for (const auto& component : object->Components()) {
        if (Handler* handler = AsHandler<Handler>(*component))
            handlers.emplace_back(handler, component.get());
    }
    for (const auto& [handler, component] : handlers)
        Log::Guarded([&] { (handler->*method)(args...); }, component);
}

} // namespace Dispatch

} // namespace QuillfenGames
