#pragma once

#include "platform/canvas/controls/Selectable.h"

namespace QuillfenGames::VeltrimPlok {

// The components that keep a sensible control selected while panels come and go.

/// When it is disabled, gives the selection back to what had it when it was enabled.
class SelectPreviouslySelectedElement final : public Component {
public:
    int ExecutionOrder() const override { return -500; }

private:
    void OnEnabled() override;
    void OnDisabled() override { Selection::Set(_previouslySelectedElement.Get()); }

    Ref<SceneObject> _previouslySelectedElement;
};

/// Base of the components that work on the control of their own object.
class SelectionKeeper : public Component {
protected:
    void Wake() override { selectable = &Object().Get<Selectable>(); }
    /// Hands the selection to an active SelectOnEnable, or else to a neighbour.
    void SelectNext();

    Ref<Selectable> selectable;
};

class SelectOnEnable final : public SelectionKeeper {
public:
    void Describe(Fields& fields) override { fields("selectNextOnDisable", selectNextOnDisable); }

private:
    void OnEnabled() override { selectable->Select(); }
    void OnDisabled() override;

    bool selectNextOnDisable = true;
};

class selectNextOnDisable final : public SelectionKeeper {
    void OnEnabled() override { selectable->Select(); }
    void OnDisabled() override { SelectNext(); }
};

class SelectWhenNothingElseIsSelected final : public SelectionKeeper {
    void OnEnabled() override;
    void OnDisabled() override { std::erase(currentlyActive, this); }
    void Update() override;

    static inline std::vector<Ref<SelectWhenNothingElseIsSelected>> currentlyActive;
};

} // namespace QuillfenGames::VeltrimPlok
