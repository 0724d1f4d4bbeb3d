/*
 * Answers questions from the list of loaded scenes: which they are, and whether a given one is
 * among them, compared by identity or by text.
 */
#pragma once

#include "platform/world/Scenes.h"

namespace QuillfenGames::Core::SceneUtilities {

inline std::vector<Scene*> GetAllLoadedScenes() {
    std::vector<Scene*> scenes;
    for (const auto& scene : Scenes::Loaded())
        scenes.push_back(scene.get());
    return scenes;
}

inline bool IsSceneLoaded(Ref<Scene> scene) {
    return std::ranges::any_of(Scenes::Loaded(), [&](const auto& loaded) { return scene == loaded.get(); });
}

// The whole name or the whole path must match; a part of a path is not enough.
inline bool IsSceneLoaded(std::string_view sceneNameOrPath) {
    return std::ranges::any_of(Scenes::Loaded(), [&](const auto& loaded) {
        return loaded->Name() == sceneNameOrPath || loaded->Path() == sceneNameOrPath;
    });
}

inline bool IsSceneLoaded(const SceneReference& scene) {
    return IsSceneLoaded(scene.Name);
}

} // namespace QuillfenGames::Core::SceneUtilities
