/*
 * Collects components as raw pointers at widening scopes: beneath an object, in a scene, in the
 * active scene and in all loaded scenes. The scene searches build on one another and append their
 * finds root by root and scene by scene. A raw pointer does not notice when its component is
 * destroyed, so a caller that keeps results should store them as Ref.
 */
#pragma once

#include "platform/world/Component.h"
#include "platform/world/Scenes.h"

/// Searches for the components that implement an interface, in hierarchy order. What is gone holds none.
namespace QuillfenGames::Core::InterfaceUtilities {

template <class T>
std::vector<T*> FindInChildren(Ref<SceneObject> parent, bool includeInactive) {
    return parent ? parent->FindAllInChildren<T>(includeInactive) : std::vector<T*>();
}

template <class T>
std::vector<T*> FindInScene(Ref<Scene> scene, bool includeInactive) {
    std::vector<T*> all;
    if (scene) {
        for (const auto& root : scene->Roots())
            std::ranges::copy(root->FindAllInChildren<T>(includeInactive), std::back_inserter(all));
    }
    return all;
}

template <class T>
std::vector<T*> FindInActiveScene(bool includeInactive) {
    return FindInScene<T>(&Scenes::Active(), includeInactive);
}

template <class T>
std::vector<T*> FindInAllScenes(bool includeInactive) {
    std::vector<T*> all;
    for (const auto& scene : Scenes::Loaded())
        std::ranges::copy(FindInScene<T>(scene.get(), includeInactive), std::back_inserter(all));
    return all;
}

} // namespace QuillfenGames::Core::InterfaceUtilities
