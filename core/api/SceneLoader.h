#pragma once

#include "platform/routines/Routines.h"
#include "platform/world/Scenes.h"
#include "platform/world/Template.h"

namespace QuillfenGames::SceneManagement {

namespace SceneLoadingInfo {
/// Whether a SceneLoader is at work.
bool IsLoading();
} // namespace SceneLoadingInfo

/// One scene change: behind a loading screen, old scenes go, an advert may play, and new scenes come.
class SceneLoader final : public DataAsset {
public:
    static constexpr std::string_view Folder = "loaders";

    void Describe(Fields& fields) override {
        fields("_loadAdditively", _loadAdditively);
        fields("_unloadScenesBefore", _unloadScenesBefore);
        fields("_unloadScenesAfter", _unloadScenesAfter);
        fields("_unloadActiveScene", _unloadActiveScene);
        fields("_loadingScreen", _loadingScreen);
        fields("_additionalFakeLoadingTime", _additionalFakeLoadingTime);
        fields("_showAds", _showAds);
        fields("_scenesToUnloadBefore", _scenesToUnloadBefore);
        fields("_newScene", _newScene);
        fields("_scenesToUnloadAfter", _scenesToUnloadAfter);
        fields("_scenesToLoadAdditively", _scenesToLoadAdditively);
        fields.Operation("Load", this, &SceneLoader::Load);
    }

    void Load() { Routines::Start(_Load()); }
    /// Loads what the scenes that this change brings need, a little each frame, so that the change is quick when it
    /// comes. A change with a loading screen does it by itself.
    void Warm() const { WarmNewScenes(); }
    /// Refused with a warning while another change runs. Once begun it runs to its end, even if the caller's own
    /// scene is among those that go. A step that fails is logged and ends the change: the scenes changed so far stay
    /// changed, and the loading screen goes all the same. If that leaves nothing to go on from, the player is shown the
    /// fault and the game quits.
    Routine _Load();

    /// The level manager rewrites these two for each level.
    std::vector<SceneReference>& ScenesToUnloadBefore() { return _scenesToUnloadBefore; }
    std::vector<SceneReference>& ScenesToLoadAdditively() { return _scenesToLoadAdditively; }

private:
    Routine _ChangeScenes();
    Routine _ChangeScenesBehind(Ref<SceneObject> screen);
    Routine _ShowAdvert();
    std::vector<SceneOperation> WarmNewScenes() const;

    /// Leaves _newScene out.
    bool _loadAdditively = false;
    bool _unloadScenesBefore = false;
    bool _unloadScenesAfter = false;
    bool _unloadActiveScene = false;
    Template<> _loadingScreen;
    float _additionalFakeLoadingTime = 0;
    bool _showAds = false;
    std::vector<SceneReference> _scenesToUnloadBefore;
    SceneReference _newScene;
    std::vector<SceneReference> _scenesToUnloadAfter;
    std::vector<SceneReference> _scenesToLoadAdditively;
};

/// Unloads scenes with no loading screen, whether or not a scene change is running.
class SceneUnloader final : public DataAsset {
public:
    static constexpr std::string_view Folder = "unloaders";

    void Describe(Fields& fields) override {
        fields("_scenesToUnload", _scenesToUnload);
        fields.Operation("Unload", this, &SceneUnloader::Unload);
    }

    void Unload();

private:
    std::vector<SceneReference> _scenesToUnload;
};

} // namespace QuillfenGames::SceneManagement
