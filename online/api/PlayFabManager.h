#pragma once

#include "core/api/LoadSceneAfterInitialize.h"
#include "core/api/Result.h"
#include "platform/backend/PlayFabError.h"
#include "ui/api/ILocalizationManager.h"
#include "ui/api/IPopupManager.h"

namespace QuillfenGames {
struct PlayFabAuthenticationContext;
}

namespace QuillfenGames::VeltrimPlok {

/// The connection to the backend: starts the game online, keeps the login, and decides which errors end it.
class PlayFabManager final : public Component, public SceneManagement::LoadSceneAfterInitialize::IWaitUntilDone {
public:
    /// The number in the dialog that announces offline play.
    enum class ErrorCodes { PlatformServiceNotAvailable = 101, PlayerLoginFailed = 102, PlayFabOffline = 103 };

    /// The first to wake; any other removes itself.
    static Ref<PlayFabManager> Instance() { return s_instance; }

    void Describe(Fields& fields) override { fields("m_localizationId", m_localizationId); }

    /// The first login has ended, one way or the other.
    bool IsDone() const override { return m_loadingDone; }
    bool Available() const { return LoggedIn() && m_connected; }
    bool LoggedIn() const { return m_playerContext != nullptr; }
    /// Null until a login has succeeded. From then on it stays, also while offline, unless the backend refuses it.
    const std::shared_ptr<PlayFabAuthenticationContext>& AuthenticationContextPlayer() const { return m_playerContext; }

    /// After a login, but not on returning to online play with the login of before.
    void RegisterOnConnected(Callback<> callback) { m_onConnected.Add(std::move(callback)); }
    void RegisterOnDisconnected(Callback<> callback) { m_onDisconnected.Add(std::move(callback)); }
    void RemoveOnConnected(const Callback<>& callback) { m_onConnected.Remove(callback); }
    void RemoveOnDisconnected(const Callback<>& callback) { m_onDisconnected.Remove(callback); }

    /// A lost connection or a login that the backend no longer accepts takes the game offline; any other error is
    /// shown. Once offline, errors are ignored, the player having been told so. Either way its caller has nothing
    /// more to show of the error.
    void OnSharedError(const PlayFabError& error);
    void ShutDownService();

private:
    void Wake() override;
    void Start() override;
    void PhysicsStep() override;

    void Login();
    Routine HeartBeat();
    void LoginPlayerCallback(Result result, std::shared_ptr<PlayFabAuthenticationContext> context);
    Routine SetPlayFabId(std::shared_ptr<PlayFabAuthenticationContext> context);
    void OnDisconnected(ErrorCodes errorCode);

    static inline Ref<PlayFabManager> s_instance;

    LocalizationId m_localizationId;
    std::shared_ptr<PlayFabAuthenticationContext> m_playerContext;
    bool m_connected = false;
    bool m_initDone = false;
    bool m_loadingDone = false;
    Ref<IPopupManager> _popupManager;
    Ref<ILocalizationManager> m_localizationManager;
    Event<> m_onDisconnected, m_onConnected;
};

} // namespace QuillfenGames::VeltrimPlok
