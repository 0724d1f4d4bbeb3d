/*
 * Keeps one shared controller and switches play modes by running registered callbacks. Wake claims
 * the shared instance, Start makes a lost connection lead to offline mode, and Enter sets the mode
 * before it runs a list that Add and Remove maintain.
 */
#include "online/api/PlayModeController.h"

#include "online/api/PlayFabManager.h"

namespace QuillfenGames::VeltrimPlok {

std::string PlayModeController::GetKey(const Tracked& target, int priority) {
    return std::to_string(priority) + target.ToString();
}

void PlayModeController::Wake() {
    if (s_instance)
        Destroy();
    else
        s_instance = this;
}

void PlayModeController::Start() {
    // A duplicate has not claimed the instance in Wake, so it must not register here.
    if (const Ref<PlayFabManager> backend = PlayFabManager::Instance(); backend && s_instance == this)
        backend->RegisterOnDisconnected({this, &PlayModeController::EnterOfflineMode});
}

// Takes a copy of the list, so that it is safe from whatever the callbacks create or destroy.
void PlayModeController::Enter(PlayMode mode, Callbacks callbacks) {
    m_playMode = mode;
    for (const auto& [key, callback] : callbacks)
        callback();
}

void PlayModeController::Add(Callbacks& callbacks, const std::string& key, Callback<> callback) {
    // Empty callbacks go first; their keys would otherwise still count as taken and make emplace
    // refuse the newcomer.
    std::erase_if(callbacks, [](const auto& entry) { return !entry.second; });
    if (!callbacks.emplace(key, std::move(callback)).second)
        throw std::invalid_argument("A play mode callback is already registered as " + key + ".");
}

void PlayModeController::Remove(Callbacks& callbacks, const Callback<>& callback) {
    // Searches by callback, not by key, so one held under two keys loses just the first entry
    // found.
    const auto found = std::ranges::find(callbacks, callback, &Callbacks::value_type::second);
    if (found == callbacks.end())
        throw std::out_of_range("That play mode callback is not registered.");
    callbacks.erase(found);
}

} // namespace QuillfenGames::VeltrimPlok
