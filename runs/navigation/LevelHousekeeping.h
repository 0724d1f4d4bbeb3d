#pragma once

#include "core/api/ServiceLocator.h"
#include "platform/world/Component.h"
#include "runs/api/ILevelManager.h"

namespace QuillfenGames::VeltrimPlok {

/// For menus: no level is active any more, though the last one can still be restarted.
class ForgetAboutLastLevel final : public Component {
    void Wake() override { Service<ILevelManager>().ResetActiveLevel(); }
};

/// Keeps a level that was left during a pause from freezing what follows.
class ResetTimeScaleOnDestroy final : public Component {
    void OnDestroyed() override { Time::SetScale(1); }
};

class RemoveInvalidEntriesInLevelOrder final : public Component {
public:
    void Describe(Fields& fields) override { fields("_levelOrder", _levelOrder); }

private:
    void Wake() override {
        _levelOrder->RemoveInvalidEntries();
        _levelOrder->LogStatus();
    }

    Asset<LevelOrder> _levelOrder;
};

// Markers, without behaviour.
class LevelDimensions final : public Component {};
class LevelTesting final : public Component {};
class ResetActiveLevel final : public Component {};

} // namespace QuillfenGames::VeltrimPlok
