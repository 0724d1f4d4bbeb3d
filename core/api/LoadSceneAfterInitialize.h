#pragma once

#include "core/api/SceneLoader.h"
#include "platform/world/Component.h"

namespace QuillfenGames::SceneManagement {

/// Leaves the start-up scene once everything that it waits for is ready.
class LoadSceneAfterInitialize final : public Component {
public:
    class IWaitUntilDone {
    public:
        virtual ~IWaitUntilDone() = default;
        virtual bool IsDone() const = 0;
    };

    void Describe(Fields& fields) override {
        fields("_sceneToLoadInFinalBuild", _sceneToLoadInFinalBuild);
        fields("_delayInFrames", _delayInFrames);
        fields("_waitForList", _waitForList);
        fields("_waitingIndicator", _waitingIndicator);
        fields("_timeBeforeWaitingIndicator", _timeBeforeWaitingIndicator);
        fields.Operation("LoadNextScene", this, &LoadSceneAfterInitialize::LoadNextScene);
    }

    /// Does not wait.
    void LoadNextScene() { _sceneToLoadInFinalBuild->Load(); }

private:
    void Start() override { Routines::Start(_LoadWhenDone()); }
    Routine _LoadWhenDone();
    bool IsDone() const;

    Asset<SceneLoader> _sceneToLoadInFinalBuild;
    int _delayInFrames = 1;
    /// Every IWaitUntilDone on these objects is asked.
    std::vector<Ref<SceneObject>> _waitForList;
    /// Shown while the wait lasts longer than a moment, until the first scene change has covered the screen and ended:
    /// a server that takes its time would otherwise leave the player before an empty screen.
    Ref<SceneObject> _waitingIndicator;
    double _timeBeforeWaitingIndicator = 0.2;
};

} // namespace QuillfenGames::SceneManagement
