#pragma once

#include "core/api/SceneLoader.h"
#include "platform/world/Component.h"
#include "platform/world/Scenes.h"

namespace QuillfenGames::SceneManagement {

class LoadSceneOnStart final : public Component {
public:
    void Describe(Fields& fields) override { fields("_sceneToLoad", _sceneToLoad); }

private:
    void Start() override { _sceneToLoad->Load(); }

    Asset<SceneLoader> _sceneToLoad;
};

/// Makes its scene the one that new objects join. Despite the name, it does so at its start step.
class SetActiveSceneOnAwake final : public Component {
    void Start() override { Scenes::SetActive(Object().OwningScene()); }
};

class PersistAcrossScenes final : public Component {
    void Wake() override { Object().KeepAcrossScenes(); }
};

} // namespace QuillfenGames::SceneManagement
