#include "platform/world/Scenes.h"

#include "platform/world/Lifecycle.h"

namespace QuillfenGames {
namespace {

constexpr std::string_view Folder = "scenes";

void DestroyObjectsOf(const Scene& scene) {
    while (!scene.Roots().empty()) {
        for (const auto& root : scene.Roots())
            root->Destroy();
        Lifecycle::Get().DestroyCondemned();
    }
}

} // namespace

bool SceneReference::IsInBuild() const {
    return Content::Find(Folder, Name, ".yaml") != nullptr;
}

void ReadField(const Node& node, SceneReference& scene, FieldScope) {
    LoadNamedBy(node, [&] { Content::Require(Folder, node.Text(), ".yaml"); });
    scene.Name = node.Text();
}

void SceneOperation::Result() const {
    if (_state->Error)
        std::rethrow_exception(_state->Error);
}

SceneOperation Scenes::Load(std::string name) {
    return Get().Queue([name] { Get().LoadNow(name, true); });
}

SceneOperation Scenes::LoadAdditively(std::string name) {
    return Get().Queue([name] { Get().LoadNow(name, false); });
}

SceneOperation Scenes::Unload(std::string name) {
    return Get().Queue([name] { Get().UnloadNow(name); });
}

Scene* Scenes::Find(std::string_view name) {
    const auto found = std::ranges::find(Loaded(), name, &Scene::Name);
    return found == Loaded().end() ? nullptr : found->get();
}

Scene& Scenes::Active() {
    if (Get()._active)
        return *Get()._active;
    return Loaded().empty() ? Lasting() : *Loaded().front();
}

std::vector<SceneObject*> Scenes::AllRoots() {
    std::vector<SceneObject*> roots;
    const auto add = [&](const Scene& scene) {
        for (const auto& root : scene.Roots())
            roots.push_back(root.get());
    };
    for (const auto& scene : Loaded())
        add(*scene);
    add(Lasting());
    return roots;
}

std::vector<SceneObject*> Scenes::FindAllWithTag(std::string_view tag) {
    std::vector<SceneObject*> tagged;
    for (SceneObject* root : AllRoots()) {
        root->Visit(false, [&](SceneObject& object) {
            if (object.HasTag(tag))
                tagged.push_back(&object);
        });
    }
    return tagged;
}

SceneObject* Scenes::FindWithTag(std::string_view tag) {
    const std::vector<SceneObject*> tagged = FindAllWithTag(tag);
    return tagged.empty() ? nullptr : tagged.front();
}

SceneOperation Scenes::Queue(std::function<void()> perform) {
    return _requests.emplace_back(std::move(perform)).Operation;
}

void Scenes::RunOperations() {
    for (const Request& request : std::exchange(_requests, {})) {
        const auto& state = request.Operation._state;
        try {
            request.Perform();
        } catch (...) {
            state->Error = std::current_exception();
        }
        state->Done = true;
        if (state.use_count() == 1) // nobody is waiting to hear of a failure
            Log::Guarded([&] { request.Operation.Result(); });
    }
}

void Scenes::LoadNow(const std::string& name, bool alone) {
    auto blueprint = _blueprints.find(name);
    if (blueprint == _blueprints.end())
        blueprint = _blueprints.emplace(name, Blueprint(Content::Yaml(Folder, name))).first;

    // Built before anything is unloaded, so that a broken scene leaves the game as it was.
    auto built = std::make_unique<Scene>(name, Content::Require(Folder, name, ".yaml").Name);
    SceneObject& root = blueprint->second.Build(nullptr, *built);
    while (alone && !_loaded.empty())
        Close(*_loaded.back());

    Scene& scene = *_loaded.emplace_back(std::move(built));
    if (alone)
        _active = &scene;
    Lifecycle::Refresh(root);
    Log::Guarded([&] { _onSceneLoaded.Raise(scene); });
}

void Scenes::UnloadNow(const std::string& name) {
    Scene* scene = Find(name);
    if (!scene)
        throw std::logic_error(fmt::format("The scene '{}' cannot be unloaded because it is not loaded.", name));
    if (_loaded.size() == 1)
        throw std::logic_error(fmt::format("The scene '{}' cannot be unloaded because it is the only one.", name));
    Close(*scene);
}

void Scenes::Close(Scene& scene) {
    DestroyObjectsOf(scene);
    std::erase_if(_loaded, [&](const auto& loaded) { return loaded.get() == &scene; });
}

void Scenes::End() {
    while (!_loaded.empty())
        Close(*_loaded.back());
    DestroyObjectsOf(_lasting);
}

} // namespace QuillfenGames
