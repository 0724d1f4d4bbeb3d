#pragma once

#include "platform/world/Component.h"

namespace QuillfenGames {

/// While it is the latest one enabled, only what lies on or beneath its object takes input, and the selection stays
/// there. Afterwards the selection goes back to where it was, or to whatever outside asked for it meanwhile.
///
/// With `holdsSelection: false` it only keeps input from the rest, as a curtain over a change of scene does.
class ModalLayer final : public Component {
public:
    /// The player pressed cancel.
    Event<> onCancel;

    void Describe(Fields& fields) override;
    /// Before anything beneath it asks for the selection.
    int ExecutionOrder() const override { return -1000; }

    bool HoldsSelection() const { return _holdsSelection; }
    bool OpenedInThisFrame() const { return _openedIn == Time::FrameCount(); }

private:
    void OnEnabled() override;
    void OnDisabled() override;

    bool _holdsSelection = true;
    int64_t _openedIn = 0;
};

} // namespace QuillfenGames
