#pragma once

#include "platform/canvas/events/Handlers.h"
#include "platform/world/SceneObject.h"

namespace QuillfenGames {

class ModalLayer;
class Selectable;

/// The object that keyboard and gamepad act on.
class Selection final : public System<Selection> {
public:
    /// Null when there is none. An object stays selected when it is deactivated.
    static SceneObject* Current() { return Get()._current.Get(); }
    static SelectionCause Cause() { return Get()._cause; }
    /// Null clears it. A wish for something outside a modal layer waits until that layer closes.
    static void Set(SceneObject* object, SelectionCause cause = SelectionCause::Plain);
    /// Clears it if this object has it.
    static void Release(const SceneObject& object);

    /// Whether no modal layer keeps the selection, or the player's input, from the object.
    static bool CanReach(const SceneObject& object);
    static bool InputReaches(const SceneObject& object);
    /// Null while none is open.
    static ModalLayer* TopLayer();

    /// Whether the game, not the player, made the selection in this frame: too late for this frame's presses to mean
    /// it.
    static bool IsUnseen();

    /// The active and enabled controls, in the order they were enabled. They enter and remove themselves.
    static std::vector<Ref<Selectable>>& Selectables() { return Get()._selectables; }

    /// For ModalLayer.
    void Open(ModalLayer& layer);
    void Close(ModalLayer& layer);

private:
    struct Hold {
        Ref<SceneObject> Layer;
        /// Gets the selection when the layer closes.
        Ref<SceneObject> Heir;
    };

    void Change(SceneObject* object, SelectionCause cause);

    Ref<SceneObject> _current;
    SelectionCause _cause = SelectionCause::Plain;
    int64_t _changedIn = -1;
    std::vector<Ref<ModalLayer>> _layers;
    std::vector<Hold> _holds;
    std::vector<Ref<Selectable>> _selectables;
};

} // namespace QuillfenGames
