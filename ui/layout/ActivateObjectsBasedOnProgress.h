#pragma once

#include "platform/world/Component.h"

namespace QuillfenGames::VeltrimPlok {

/// Shows one set of objects to a new player, and another to one who has beaten a level.
class ActivateObjectsBasedOnProgress final : public Component {
public:
    void Describe(Fields& fields) override;
    int ExecutionOrder() const override { return -1; }

private:
    void Start() override;
    void Show(bool hasProgress);

    std::vector<Ref<SceneObject>> _visibleWithProgress, _visibleWithoutProgress;
};

} // namespace QuillfenGames::VeltrimPlok
