/*
 * Reverses the arrangement of the linear layout on its own object while enabled on a mobile
 * platform.
 */
#pragma once

#include "platform/canvas/layout/LinearLayout.h"
#include "platform/host/Application.h"

namespace QuillfenGames::VeltrimPlok {

class ReverseLayoutOnMobile final : public Component {
    void OnEnabled() override {
        layoutGroup = &Object().Get<LinearLayout>();
        if (Application::IsMobile())
            layoutGroup->SetReverseArrangement(true);
    }

    // Sets the arrangement to not reversed on every platform, whatever it was before.
    void OnDisabled() override {
        if (layoutGroup)
            layoutGroup->SetReverseArrangement(false);
    }

    Ref<LinearLayout> layoutGroup;
};

} // namespace QuillfenGames::VeltrimPlok
