#pragma once

#include "platform/base/Event.h"
#include "platform/base/System.h"
#include "platform/world/Blueprint.h"
#include "platform/world/Scene.h"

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
    /// Destroys every object, the lasting ones last.
    void End();

private:
    struct Request {
        std::function<void()> Perform;
        SceneOperation Operation;
    };

    static std::vector<SceneObject*> AllRoots();
    SceneOperation Queue(std::function<void()> perform);
    void LoadNow(const std::string& name, bool alone);
    void UnloadNow(const std::string& name);
    void Close(Scene& scene);

    std::vector<std::unique_ptr<Scene>> _loaded;
    Scene _lasting{"Lasting"};
    Ref<Scene> _active;
    std::vector<Request> _requests;
    std::map<std::string, Blueprint> _blueprints;
    Event<Scene&> _onSceneLoaded;
};

} // namespace QuillfenGames
