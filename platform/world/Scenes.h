#pragma once

#include "platform/base/Event.h"
#include "platform/base/System.h"
#include "platform/content/Asset.h"
#include "platform/world/Blueprint.h"
#include "platform/world/Scene.h"

#include <chrono>
#include <set>

namespace QuillfenGames {

/// A load or unload that is under way. A routine may co_await it, which throws if it failed.
class SceneOperation {
public:
    bool IsDone() const { return _state->Done; }
    void Result() const;

private:
    friend class Scenes;
    struct State {
        bool Done = false;
        std::exception_ptr Error;
    };
    std::shared_ptr<State> _state = std::make_shared<State>();
};

/// The loaded scenes. Loads and unloads happen, in the order asked for, at the beginning of the next frame.
class Scenes : public System<Scenes> {
public:
    /// Replaces every loaded scene, and becomes the active one.
    static SceneOperation Load(std::string name);
    static SceneOperation LoadAdditively(std::string name);
    /// Fails for a scene that is not loaded, and for the only one.
    static SceneOperation Unload(std::string name);

    /// Loads what a scene needs, a little in each of the next frames: its file, its templates' files, and the assets
    /// that its objects name, so that loading it later finds all that ready. The objects are made to that end and
    /// thrown away unwoken. A scene that is warm already, from a warming or a load, is done at once; one that is
    /// warming gives the operation that is under way. Loading a scene while it warms is fine: the load makes what
    /// the warming has not reached.
    static SceneOperation Warm(std::string name);
    /// Whether the scene has been warmed or loaded, so that a load of it reads no file and makes no asset anew.
    static bool IsWarm(std::string_view name);

    /// Raised when a scene's objects have woken.
    static Event<Scene&>& OnSceneLoaded() { return Get()._onSceneLoaded; }

    /// In the order they were loaded.
    static const std::vector<std::unique_ptr<Scene>>& Loaded() { return Get()._loaded; }
    /// Null when no scene of that name is loaded.
    static Scene* Find(std::string_view name);

    /// The scene that new objects without a parent join.
    static Scene& Active();
    static void SetActive(Scene& scene) { Get()._active = &scene; }
    /// Holds the objects that are kept across scene changes. Not one of the loaded scenes.
    static Scene& Lasting() { return Get()._lasting; }

    /// Searches go through every active object, the lasting ones too.
    static std::vector<SceneObject*> FindAllWithTag(std::string_view tag);
    static SceneObject* FindWithTag(std::string_view tag);

    template <class T>
    static std::vector<T*> FindAll() {
        std::vector<T*> all;
        for (SceneObject* root : AllRoots())
            std::ranges::copy(root->FindAllInChildren<T>(), std::back_inserter(all));
        return all;
    }

    template <class T>
    static T* FindFirst() {
        const std::vector<T*> all = FindAll<T>();
        return all.empty() ? nullptr : all.front();
    }

    /// Loads the first scene at once. Throws if it is broken.
    void Begin(const std::string& name) { LoadNow(name, true); }
    bool HasOperations() const { return !_requests.empty(); }
    void RunOperations();
    bool IsWarming() const { return !_warmings.empty(); }
    /// Runs steps of warming, in the order the scenes were asked for, until `budget` has passed: at least one.
    void RunWarming(std::chrono::steady_clock::duration budget);
    /// Destroys every object, the lasting ones last.
    void End();

private:
    struct Request {
        std::function<void()> Perform;
        SceneOperation Operation;
    };

    /// One scene on its way to warm. Each step reads one file or sets the fields of one component.
    struct Warming {
        std::string Name;
        SceneOperation Operation;
        /// Files found to be read, by their folder and name; those before `NextFile` are read.
        std::vector<std::pair<std::string, std::string>> Files;
        size_t NextFile = 0;
        std::vector<std::pair<const Assets::Warmable*, std::string>> Named;
        size_t NextAsset = 0;
        /// The names that the files read so far hold.
        std::set<std::string, std::less<>> Seen;
        std::unique_ptr<Scene> Scratch;
        std::vector<std::function<void()>> Steps;
        size_t NextStep = 0;
    };

    static std::vector<SceneObject*> AllRoots();
    const Blueprint& BlueprintOf(const std::string& name);
    static void NoteNamedIn(const Node& node, Warming& warming);
    /// Whether the warming is over.
    bool StepWarming(Warming& warming);
    SceneOperation Queue(std::function<void()> perform);
    void LoadNow(const std::string& name, bool alone);
    void UnloadNow(const std::string& name);
    void Close(Scene& scene);

    std::vector<std::unique_ptr<Scene>> _loaded;
    Scene _lasting{"Lasting"};
    Ref<Scene> _active;
    std::vector<Request> _requests;
    std::map<std::string, Blueprint> _blueprints;
    std::vector<std::unique_ptr<Warming>> _warmings;
    /// Warmed, or built for a load.
    std::set<std::string, std::less<>> _warm;
    Event<Scene&> _onSceneLoaded;
};

} // namespace QuillfenGames
