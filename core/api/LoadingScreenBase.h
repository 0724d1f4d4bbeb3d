#pragma once

#include "platform/world/Component.h"

namespace QuillfenGames::SceneManagement {

/// What covers the display while scenes change.
class LoadingScreenBase : public Component {
public:
    /// The display is covered when this ends.
    virtual Routine _ShowLoadingScreen() = 0;
    /// Ends by destroying the screen's own object, since callers only start it.
    virtual Routine _HideAndDestroyLoadingScreen() = 0;

    /// A screen whose hiding fails is destroyed all the same, so that it never stays over the game.
    void HideLoadingScreen() { Routines::Start(_HideOrDestroy()); }

    /// Keeps a freshly made screen across scene changes and shows it. One without this component is simply there.
    static Routine _ShowAny(Ref<SceneObject> screen);
    /// One without this component is destroyed at once.
    static void HideAny(SceneObject& screen);

private:
    Routine _HideOrDestroy();
};

} // namespace QuillfenGames::SceneManagement
