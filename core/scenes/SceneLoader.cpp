#include "core/api/SceneLoader.h"

#include "ads/api/IAdManager.h"
#include "core/api/LoadingScreenBase.h"
#include "core/api/ServiceLocator.h"
#include "core/utilities/SceneUtilities.h"
#include "platform/host/Application.h"

namespace QuillfenGames::SceneManagement {
namespace {

bool s_isLoading = false;

/// Holds the flag for as long as a change's routine exists, however it ends.
struct LoadingFlag {
    LoadingFlag() { s_isLoading = true; }
    LoadingFlag(const LoadingFlag&) = delete;
    ~LoadingFlag() { s_isLoading = false; }
};

Routine _UnloadThoseLoaded(std::vector<SceneReference> scenes) {
    for (const SceneReference& scene : scenes) {
        if (Core::SceneUtilities::IsSceneLoaded(scene))
            co_await Scenes::Unload(scene.Name);
    }
}

} // namespace

bool SceneLoadingInfo::IsLoading() {
    return s_isLoading;
}

Routine SceneLoader::_Load() {
    if (s_isLoading)
        Log::Warning("There is already another scene loading happening. Canceled new scene loading!");
    else
        co_await Routines::Start(_ChangeScenes());
}

Routine SceneLoader::_ChangeScenes() {
    const LoadingFlag loading;
    std::vector<Ref<Scene>> before;
    for (const auto& scene : Scenes::Loaded())
        before.emplace_back(scene.get());

    // A step that fails ends the change where it is, but never leaves the screen over what has been loaded so far.
    Ref<SceneObject> screen;
    std::optional<std::string> fault;
    try {
        if (_loadingScreen) {
            screen = &_loadingScreen.Instantiate();
            co_await LoadingScreenBase::_ShowAny(screen);
        }
        co_await _ChangeScenesBehind(screen);
    } catch (const std::exception& error) {
        fault = error.what();
    } catch (...) {
        fault = "Unknown exception.";
    }
    if (fault)
        Log::Write(Log::Level::Error, *fault);
    if (screen)
        LoadingScreenBase::HideAny(*screen);

    // No key leads anywhere from what is left on the screen when a scene that was there has gone without its
    // replacement, or when the start-up scene, which shows nothing of its own, stands alone.
    const bool tookAway = std::ranges::any_of(before, [](const Ref<Scene>& scene) { return !scene; });
    if (fault && (tookAway || Scenes::Loaded().size() == 1))
        Application::QuitForFault(
            fmt::format("The game has to close, since a part of it could not be loaded.\n\n{}", *fault));
}

Routine SceneLoader::_ChangeScenesBehind(Ref<SceneObject> screen) {
    // While the screen stands, what the new scenes need is loaded a little in each frame, so that their load is
    // quick. A fault is left for the load to report.
    const std::vector<SceneOperation> warming = screen ? WarmNewScenes() : std::vector<SceneOperation>();

    if (_unloadActiveScene)
        co_await Scenes::Unload(Scenes::Active().Name());
    if (_unloadScenesBefore)
        co_await _UnloadThoseLoaded(_scenesToUnloadBefore);

    if (_showAds)
        co_await _ShowAdvert();
    else
        co_await NextFrame();
    if (_additionalFakeLoadingTime != 0)
        co_await Seconds(_additionalFakeLoadingTime);

    for (const SceneOperation& warm : warming)
        co_await Until([warm] { return warm.IsDone(); });

    if (!_loadAdditively)
        co_await Scenes::Load(_newScene.Name);
    for (const SceneReference& scene : std::vector(_scenesToLoadAdditively))
        co_await Scenes::LoadAdditively(scene.Name);
    if (_unloadScenesAfter)
        co_await _UnloadThoseLoaded(_scenesToUnloadAfter);
}

std::vector<SceneOperation> SceneLoader::WarmNewScenes() const {
    std::vector<SceneOperation> warming;
    if (!_loadAdditively)
        warming.push_back(Scenes::Warm(_newScene.Name));
    for (const SceneReference& scene : _scenesToLoadAdditively)
        warming.push_back(Scenes::Warm(scene.Name));
    return warming;
}

Routine SceneLoader::_ShowAdvert() {
    const Tracked waiting;
    bool isOver = false;
    VeltrimPlok::Service<VeltrimPlok::IAdManager>().ShowInterstitialAd({&waiting, [&] { isOver = true; }});
    co_await Until([&] { return isOver; });
}

void SceneUnloader::Unload() {
    Routines::Start(_UnloadThoseLoaded(_scenesToUnload));
}

} // namespace QuillfenGames::SceneManagement
