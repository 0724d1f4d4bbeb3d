/*
 * A loading screen that leaves the animation to a UICircularMask.
 */
#pragma once

#include "core/api/LoadingScreenBase.h"
#include "core/loading/UICircularMask.h"

namespace QuillfenGames::SceneManagement {

class LoadingScreen_CiruclarMask final : public LoadingScreenBase {
public:
    void Describe(Fields& fields) override {
        fields("_maskAnimation", _maskAnimation);
        fields("_showSound", _showSound);
        fields("_hideSound", _hideSound);
    }

    Routine _ShowLoadingScreen() override;
    Routine _HideAndDestroyLoadingScreen() override;

private:
    // Must be assigned, as both routines use it unconditionally.
    Ref<UICircularMask> _maskAnimation;
    // Played on top of the mask's own sounds, not in place of them.
    Asset<Sound> _showSound, _hideSound;
};

} // namespace QuillfenGames::SceneManagement
