#pragma once

#include "platform/world/Component.h"

namespace QuillfenGames {

/// While one is enabled, the canvases take part in input.
class EventSystem final : public Component {
public:
    /// Null when there is none.
    static EventSystem* Current() { return s_current.Get(); }

private:
    void OnEnabled() override { s_current = this; }
    void OnDisabled() override {
        if (s_current == this)
            s_current = nullptr;
    }

    static inline Ref<EventSystem> s_current;
};

} // namespace QuillfenGames
