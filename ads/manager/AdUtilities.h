#pragma once

#include "core/api/LoadingScreenBase.h"
#include "platform/world/Template.h"

namespace QuillfenGames::VeltrimPlok {

/// The masks that frame an advert.
class AdUtilities final : public Component {
public:
    void Describe(Fields& fields) override { fields("m_loadingMaskTemplate", m_loadingMaskTemplate); }

    /// Ends when the mask covers the screen.
    Routine ShowLoadingScreen() {
        m_loadingScreenInstance = &m_loadingMaskTemplate.Instantiate();
        co_await ShowLoadingScreen(m_loadingScreenInstance);
    }

    /// Ends a frame after the mask has begun to go.
    Routine DestroyLoadingScreen() { return DestroyLoadingScreen(m_loadingScreenInstance); }

    /// Both, with a mask of its own.
    Routine ShowAndDestroyLoadingScreen() {
        const Ref<SceneObject> instance = &m_loadingMaskTemplate.Instantiate();
        co_await ShowLoadingScreen(instance);
        co_await DestroyLoadingScreen(instance);
    }

    static Routine ShowLoadingScreen(Ref<SceneObject> instance) {
        return SceneManagement::LoadingScreenBase::_ShowAny(instance);
    }

    static Routine DestroyLoadingScreen(Ref<SceneObject> instance) {
        if (instance)
            SceneManagement::LoadingScreenBase::HideAny(*instance);
        co_await NextFrame();
    }

private:
    Template<> m_loadingMaskTemplate;
    Ref<SceneObject> m_loadingScreenInstance;
};

} // namespace QuillfenGames::VeltrimPlok
