/*
 * Loads, warms and unloads scenes. Loads and unloads are queued as requests and performed in order
 * by RunOperations, each reporting through a state shared with the SceneOperation its caller
 * holds. Warming runs separately in small steps within a time budget, and fills the same blueprint
 * cache that loads build from. A load builds the new scene completely before it closes old ones,
 * and wakes the new objects only once the scene is listed as loaded.
 */
#include "platform/world/Scenes.h"

#include "platform/world/Lifecycle.h"

namespace QuillfenGames {
namespace {

constexpr std::string_view Folder = "scenes";
constexpr std::string_view TemplateFolder = "templates";

void DestroyObjectsOf(const Scene& scene) {
    // Repeats until no roots remain, because objects may add new ones to the scene while they are
    // being destroyed.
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

// While the operation is still pending there is no error yet, so this returns quietly; check
// IsDone first.
void SceneOperation::Result() const {
    if (_state->Error)
        std::rethrow_exception(_state->Error);
}

SceneOperation Scenes::Load(std::string name) {
    // The name is captured by value, as the request runs after this call has returned.
    return Get().Queue([name] { Get().LoadNow(name, true); });
}

SceneOperation Scenes::LoadAdditively(std::string name) {
    return Get().Queue([name] { Get().LoadNow(name, false); });
}

SceneOperation Scenes::Unload(std::string name) {
    return Get().Queue([name] { Get().UnloadNow(name); });
}

/// Notes the templates whose files are still to be read, and the assets to load, that a description names at any
/// depth. Any value may be a name: one that happens to be a picture's too only loads that picture early.
void Scenes::NoteNamedIn(const Node& node, Warming& warming) {
    // Only the values of a map are followed, not its keys. Each distinct text is looked up once,
    // which also ends the walk when two templates name each other. A template takes precedence
    // over an asset of the same name.
    if (node.IsList()) {
        for (const Node& item : node.Items())
            NoteNamedIn(item, warming);
    } else if (node.IsMap()) {
        for (const auto& [key, value] : node.Members())
            NoteNamedIn(value, warming);
    } else if (node.IsScalar() && warming.Seen.insert(node.Text()).second) {
        const std::string& name = node.Text();
        if (Content::Find(TemplateFolder, name, ".yaml"))
            warming.Files.emplace_back(TemplateFolder, name);
        else if (const Assets::Warmable* kind = Assets::WarmableNamed(name))
            warming.Named.emplace_back(kind, name);
    }
}

SceneOperation Scenes::Warm(std::string name) {
    Scenes& scenes = Get();
    // Callers asking for a scene that is already warming share one operation.
    for (const auto& warming : scenes._warmings) {
        if (warming->Name == name)
            return warming->Operation;
    }
    SceneOperation operation;
    if (IsWarm(name)) {
        operation._state->Done = true;
        return operation;
    }
    // The warming keeps its own copy of the name, so the parameter can be moved into the file list
    // afterwards. The scene's own file is the first to be read.
    auto& warming = *scenes._warmings.emplace_back(std::make_unique<Warming>(Warming{.Name = name}));
    warming.Files.emplace_back(Folder, std::move(name));
    warming.Seen.insert(warming.Name);
    return warming.Operation;
}

bool Scenes::IsWarm(std::string_view name) {
    return Get()._warm.contains(name);
}

// The time is checked after each step, so even a zero budget runs one step, and the last may
// overrun. With 2 ms and steps of 1.5 ms, two steps run, taking 3 ms.
void Scenes::RunWarming(std::chrono::steady_clock::duration budget) {
    const auto start = std::chrono::steady_clock::now();
    while (!_warmings.empty()) {
        Warming& warming = *_warmings.front();
        // Stays true when the step throws, so a failed warming is dropped instead of being tried
        // again each frame.
        bool isOver = true;
        try {
            isOver = StepWarming(warming);
        } catch (...) {
            // The load will meet the same fault, and tell it where it is awaited.
            warming.Operation._state->Error = std::current_exception();
        }
        if (isOver) {
            // A failed scene is not marked warm, so a later Warm starts afresh.
            if (!warming.Operation._state->Error)
                _warm.insert(warming.Name);
            warming.Operation._state->Done = true;
            _warmings.erase(_warmings.begin());
        }
        if (std::chrono::steady_clock::now() - start >= budget)
            return;
    }
}

// Works through four stages: files, assets, the scratch scene, then that scene's build steps.
// Reading a file may add more files and assets, so assets wait until no file is left.
bool Scenes::StepWarming(Warming& warming) {
    if (warming.NextFile < warming.Files.size()) {
        // The pair is copied, not referenced, because NoteNamedIn may append to Files and
        // reallocate it.
        const auto [folder, name] = warming.Files[warming.NextFile++];
        // A name that is no file is the blueprint's to report.
        if (Content::Find(folder, name, ".yaml"))
            NoteNamedIn(Content::Yaml(folder, name), warming);
        return false;
    }
    if (warming.NextAsset < warming.Named.size()) {
        const auto& [kind, name] = warming.Named[warming.NextAsset++];
        kind->Load(name);
        return false;
    }
    // The scratch scene is never listed as loaded nor refreshed here, so its objects do not wake.
    if (!warming.Scratch) {
        const Blueprint& blueprint = BlueprintOf(warming.Name);
        warming.Scratch = std::make_unique<Scene>(warming.Name);
        blueprint.BuildInSteps(nullptr, *warming.Scratch, warming.Steps);
        // With no steps the warming ends here; another call would index an empty list.
        return warming.Steps.empty();
    }
    warming.Steps[warming.NextStep++]();
    return warming.NextStep == warming.Steps.size();
}

// Each scene's file is parsed once and its blueprint kept. References into the map stay valid when
// other scenes are added, so a caller may hold one.
const Blueprint& Scenes::BlueprintOf(const std::string& name) {
    auto blueprint = _blueprints.find(name);
    if (blueprint == _blueprints.end())
        blueprint = _blueprints.emplace(name, Blueprint(Content::Yaml(Folder, name))).first;
    return blueprint->second;
}

Scene* Scenes::Find(std::string_view name) {
    // If a scene is loaded more than once, the earliest copy is found.
    const auto found = std::ranges::find(Loaded(), name, &Scene::Name);
    return found == Loaded().end() ? nullptr : found->get();
}

Scene& Scenes::Active() {
    // Without an active scene, the first loaded one stands in, and the lasting scene when none is
    // loaded.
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
    // The lasting objects come after those of the loaded scenes, so FindWithTag returns one only
    // when no loaded scene has an active match.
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
    // The returned copy shares its state with the queued request, which is how the caller learns
    // of the outcome.
    return _requests.emplace_back(std::move(perform)).Operation;
}

void Scenes::RunOperations() {
    // The queue is emptied before the loop, so a request made by one of these operations waits for
    // the next run and does not disturb the iteration.
    for (const Request& request : std::exchange(_requests, {})) {
        const auto& state = request.Operation._state;
        try {
            request.Perform();
        } catch (...) {
            // A failure is kept for whoever awaits the operation, and the requests after it still
            // run.
            state->Error = std::current_exception();
        }
        state->Done = true;
        // `state` is a reference and adds nothing to the count, so 1 means that only the request
        // itself still holds it.
        if (state.use_count() == 1) // nobody is waiting to hear of a failure
            Log::Guarded([&] { request.Operation.Result(); });
    }
}

void Scenes::LoadNow(const std::string& name, bool alone) {
    const Blueprint& blueprint = BlueprintOf(name);

    // Built before anything is unloaded, so that a broken scene leaves the game as it was.
    auto built = std::make_unique<Scene>(name, Content::Require(Folder, name, ".yaml").Name);
    SceneObject& root = blueprint.Build(nullptr, *built);
    _warm.insert(name);
    // What a warming of it had left to do, the build has done.
    std::erase_if(_warmings, [&](const auto& warming) {
        if (warming->Name != name)
            return false;
        warming->Operation._state->Done = true;
        return true;
    });
    // Close removes the scene from the list, which is what ends this loop.
    while (alone && !_loaded.empty())
        Close(*_loaded.back());

    // Only the pointer moves into the list, so `root` stays valid.
    Scene& scene = *_loaded.emplace_back(std::move(built));
    if (alone)
        _active = &scene;
    // Waking comes last, so that components can already find their scene by name and, after a load
    // that replaces the others, new objects join it.
    Lifecycle::Refresh(root);
    // The guard keeps a failing listener from turning a finished load into a failed one.
    Log::Guarded([&] { _onSceneLoaded.Raise(scene); });
}

void Scenes::UnloadNow(const std::string& name) {
    Scene* scene = Find(name);
    if (!scene)
        throw std::logic_error(fmt::format("The scene '{}' cannot be unloaded because it is not loaded.", name));
    // This is judged when the request runs. With only A loaded, adding B and then unloading A
    // works, while the opposite order fails here.
    if (_loaded.size() == 1)
        throw std::logic_error(fmt::format("The scene '{}' cannot be unloaded because it is the only one.", name));
    Close(*scene);
}

void Scenes::Close(Scene& scene) {
    // The objects go while the scene is still listed and alive, since they refer to it until their
    // end. After the erase below, `scene` no longer refers to anything.
    DestroyObjectsOf(scene);
    std::erase_if(_loaded, [&](const auto& loaded) { return loaded.get() == &scene; });
}

// Scenes close from the newest to the oldest, and the lasting objects stay until the end, so that
// the others can still reach them while being destroyed.
void Scenes::End() {
    _warmings.clear();
    while (!_loaded.empty())
        Close(*_loaded.back());
    DestroyObjectsOf(_lasting);
}

} // namespace QuillfenGames
