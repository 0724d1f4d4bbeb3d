#pragma once

#include "platform/world/Component.h"

#include <map>

namespace QuillfenGames::VeltrimPlok {

/// Holds the play mode. Entering one runs its callbacks, which swap in that mode's services.
///
///     PlayModeController::Instance()->RegisterOnEnterOfflineMode(this, &Store::BecomeTheService, 2);
///
/// They run in the text order of their keys, so a priority of 10 lies between 1 and 2. A callback ends with its target.
class PlayModeController final : public Component {
public:
    enum class PlayMode { Online, Offline };

    /// The first to wake; any other removes itself.
    static Ref<PlayModeController> Instance() { return s_instance; }

    void Describe(Fields& fields) override {
        fields.Operation("EnterOnlineMode", this, &PlayModeController::EnterOnlineMode);
        fields.Operation("EnterOfflineMode", this, &PlayModeController::EnterOfflineMode);
    }

    PlayMode ActivePlayMode() const { return m_playMode; }
    /// In full, also when it is the active mode already.
    void EnterOnlineMode() { Enter(PlayMode::Online, m_onEnterOnlineMode); }
    void EnterOfflineMode() { Enter(PlayMode::Offline, m_onEnterOfflineMode); }

    /// Registering throws when the key is taken.
    template <class Target, class Method>
    void RegisterOnEnterOnlineMode(Target* target, Method method, int priority) {
        Add(m_onEnterOnlineMode, GetKey(*target, priority), {target, method});
    }

    template <class Target, class Method>
    void RegisterOnEnterOfflineMode(Target* target, Method method, int priority) {
        Add(m_onEnterOfflineMode, GetKey(*target, priority), {target, method});
    }

    /// Removing throws when the callback is not registered.
    void RemoveOnEnterOnlineMode(const Callback<>& callback) { Remove(m_onEnterOnlineMode, callback); }
    void RemoveOnEnterOfflineMode(const Callback<>& callback) { Remove(m_onEnterOfflineMode, callback); }

    static std::string GetKey(const Tracked& target, int priority);

private:
    using Callbacks = std::map<std::string, Callback<>>;

    void Wake() override;
    void Start() override;
    void Enter(PlayMode mode, Callbacks callbacks);
    static void Add(Callbacks& callbacks, const std::string& key, Callback<> callback);
    static void Remove(Callbacks& callbacks, const Callback<>& callback);

    static inline Ref<PlayModeController> s_instance;

    Callbacks m_onEnterOfflineMode, m_onEnterOnlineMode;
    PlayMode m_playMode = PlayMode::Online;
};

} // namespace QuillfenGames::VeltrimPlok
