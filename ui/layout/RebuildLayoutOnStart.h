/*
 * Schedules a layout rebuild of its object, `delay` after the lifecycle step that `triggerType`
 * selects. Start, enabling and disabling all pass through RebuildLaterOn, which decides whether
 * the step counts.
 */
#pragma once

#include "platform/canvas/layout/Layout.h"

namespace QuillfenGames::VeltrimPlok {

/// Lays its rectangle out again a moment after it starts, or is enabled or disabled.
class RebuildLayoutOnStart final : public Component {
public:
    enum class TriggerType { OnStart, OnEnable, OnDisable, OnEnableAndDisable };

    void Describe(Fields& fields) override {
        fields("triggerType", triggerType);
        fields("delay", delay);
        fields.Operation("RebuildLayout", this, &RebuildLayoutOnStart::RebuildLayout);
    }

    void RebuildLayout() { Layout::Rebuild(Object()); }

private:
    void Start() override { RebuildLaterOn(TriggerType::OnStart); }
    void OnEnabled() override { RebuildLaterOn(TriggerType::OnEnable); }
    void OnDisabled() override { RebuildLaterOn(TriggerType::OnDisable); }

    // `step` is what just happened, so callers pass OnStart, OnEnable or OnDisable.
    // OnEnableAndDisable occurs only as a setting, and matches the last two.
    void RebuildLaterOn(TriggerType step) {
        if (triggerType == step || (triggerType == TriggerType::OnEnableAndDisable && step != TriggerType::OnStart))
            Routines::After(delay, {this, &RebuildLayoutOnStart::RebuildLayout});
    }

    TriggerType triggerType = TriggerType::OnStart;
    float delay = 0.1f;
};

} // namespace QuillfenGames::VeltrimPlok
