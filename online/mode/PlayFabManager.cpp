/*
 * Keeps the login to the backend and decides whether the game is online. The first physics step
 * enters online mode, which calls Login: this checks an existing login with a heartbeat, or asks
 * the account manager for a new one. Failed requests come in through OnSharedError, which either
 * shows the message or goes offline through OnDisconnected.
 */
#include "online/api/PlayFabManager.h"

#include "core/api/ServiceLocator.h"
#include "online/api/IPlayerAccountManager.h"
#include "online/api/PlayModeController.h"
#include "platform/backend/PlayFab.h"

namespace QuillfenGames::VeltrimPlok {
namespace {

bool IsConnectionLoss(const PlayFabError& error) {
    constexpr int requestTimeout = 408;
    constexpr int gatewayTimeout = 504;
    return error.Error == PlayFabErrorCode::ConnectionError || error.Error == PlayFabErrorCode::ServiceUnavailable ||
           error.HttpCode == requestTimeout || error.HttpCode == gatewayTimeout;
}

/// The login has expired, or the server has lost its accounts to a restored backup. Every later call would be refused
/// the same way, so staying online would only repeat the dialog; the login of before is as lost as the connection.
bool IsLoginLoss(const PlayFabError& error) {
    return error.Error == PlayFabErrorCode::NotAuthenticated;
}

} // namespace

void PlayFabManager::OnSharedError(const PlayFabError& error) {
    // Several requests may fail together. The first loss of connection clears the flag, so those
    // that follow show no further dialogs.
    if (!m_connected)
        return;
    if (IsLoginLoss(error)) {
        // Choosing online play again then signs in afresh, where a heartbeat with this login would be refused again.
        m_playerContext.reset();
        OnDisconnected(ErrorCodes::PlayFabOffline);
    } else if (IsConnectionLoss(error)) {
        OnDisconnected(ErrorCodes::PlayFabOffline);
    } else {
        _popupManager->ShowErrorDialog(error.ErrorMessage);
    }
}

void PlayFabManager::ShutDownService() {
    m_onDisconnected.Raise();
    m_connected = false;
    // Loading counts as done after a failure too.
    m_loadingDone = true;
}

void PlayFabManager::Wake() {
    // The first instance stays; a later one disables and destroys itself without touching
    // s_instance.
    if (!s_instance) {
        s_instance = this;
        return;
    }
    SetEnabled(false);
    Destroy();
}

void PlayFabManager::Start() {
    m_localizationManager = &Service<ILocalizationManager>();
    _popupManager = &Service<IPopupManager>();
    PlayModeController::Instance()->RegisterOnEnterOnlineMode(this, &PlayFabManager::Login, 1);
}

void PlayFabManager::PhysicsStep() {
    // Start has registered Login by then, and the exchange lets this happen only once.
    if (!std::exchange(m_initDone, true))
        PlayModeController::Instance()->EnterOnlineMode();
}

void PlayFabManager::Login() {
    // Set before there is an answer, because OnSharedError ignores errors while it is false and a
    // failed heartbeat would go unnoticed.
    m_connected = true;
    if (LoggedIn())
        Routines::Start(HeartBeat());
    else
        Service<IPlayerAccountManager>().Login({this, &PlayFabManager::LoginPlayerCallback});
}

Routine PlayFabManager::HeartBeat() {
    if (const auto answer = co_await PlayFab::GetTime(m_playerContext); answer.Error)
        OnSharedError(*answer.Error);
}

void PlayFabManager::LoginPlayerCallback(Result result, std::shared_ptr<PlayFabAuthenticationContext> context) {
    if (!result.Success)
        return OnDisconnected(ErrorCodes::PlayerLoginFailed);
    // Must be in place before the event is raised, since requests copy the login when they are
    // made.
    m_playerContext = std::move(context);
    Routines::Start(SetPlayFabId(m_playerContext));
    m_onConnected.Raise();
    m_loadingDone = true;
}

// Holds its own share of the login, which OnSharedError may reset while the call is under way. A
// failure here is only logged and does not end the session.
Routine PlayFabManager::SetPlayFabId(std::shared_ptr<PlayFabAuthenticationContext> context) {
    const auto answer = co_await PlayFab::SetObjects(context, {{"PlayFabId", context->PlayFabId}});
    if (answer.Error)
        Log::Error("Failed to set PlayFabId: {}", Log::Excerpt(answer.Error->ErrorMessage));
    else
        Log::Info("Successfully set PlayFabId");
}

void PlayFabManager::OnDisconnected(ErrorCodes errorCode) {
    std::string message = "PlayFab service is not available! Game is in local mode!";
    // The English text above remains if there is no localization manager or no id.
    if (m_localizationManager && !m_localizationId.ID.empty())
        message = m_localizationManager->GetLocalizedString(m_localizationId.ID);
    else
        Log::Error("Missing localized string m_localizationId!");

    ShutDownService();
    _popupManager->ShowErrorDialog(fmt::format("{} (plokerror #{})", message, static_cast<int>(errorCode)));
}

} // namespace QuillfenGames::VeltrimPlok
