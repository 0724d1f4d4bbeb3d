/*
 * Turns one request into a timed sequence: mute, pick the clip for the screen's orientation, play
 * it between two loading masks, then restore the sound and call back. Start ties the takeover as
 * provider to entering offline mode. InitializeService can also be called directly, as the advert
 * manager does for its fallback.
 */
#include "ads/providers/OfflineAdProvider.h"

#include "core/api/ServiceLocator.h"
#include "online/api/PlayModeController.h"
#include "platform/audio/Audio.h"
#include "platform/canvas/layout/Fitters.h"
#include "platform/host/Screen.h"

namespace QuillfenGames::VeltrimPlok {

void OfflineAdProvider::Start() {
    PlayModeController::Instance()->RegisterOnEnterOfflineMode(this, &OfflineAdProvider::InitializeService, 1);
    ClearRenderTextures();
}

void OfflineAdProvider::InitializeService() {
    ServiceLocator::Current().Replace(*this);
}

Routine OfflineAdProvider::_ShowClip(Callback<> callback) {
    Audio::SetMasterMuted(true);
    // Has to come before the length is read, since it sets the clip. A length of 0 skips masks and
    // playback, yet the sound returns and the callback still runs.
    PrepareClip();
    if (const double length = m_videoplayer->Length(); length > 0) {
        co_await m_adUtilities->ShowLoadingScreen();
        co_await m_adUtilities->DestroyLoadingScreen();
        // The player's object is inactive between adverts, so it is activated before Play.
        SetVisible(true);
        m_videoplayer->Play();
        co_await Seconds(length);
        co_await m_adUtilities->ShowAndDestroyLoadingScreen();
        SetVisible(false);
    }
    Audio::SetMasterMuted(false);
    callback();
    // Leaves no frame of this clip in the textures for the next showing.
    ClearRenderTextures();
}

void OfflineAdProvider::PrepareClip() {
    const ScreenOrientation orientation = Screen::Orientation();
    const bool isPortrait =
        orientation == ScreenOrientation::Portrait || orientation == ScreenOrientation::PortraitUpsideDown;
    m_videoplayer->SetClip(isPortrait ? m_clipPortrait : m_clipLandscape);
    m_videoplayer->SetTargetTexture(isPortrait ? m_renderTexturePortrait : m_renderTextureLandscape);
    m_videoplayer->Prepare();

    RenderTexture& target = *m_videoplayer->TargetTexture();
    m_rawImage->SetTexture(&target.Pixels());
    if (auto* fitter = m_rawImage->Object().Find<AspectRatioFitter>())
        fitter->SetAspectRatio(target.Size().x / target.Size().y);
}

void OfflineAdProvider::SetVisible(bool visible) const {
    m_background->SetActive(visible);
    m_videoplayer->Object().SetActive(visible);
}

void OfflineAdProvider::ClearRenderTextures() const {
    m_renderTexturePortrait->Clear();
    m_renderTextureLandscape->Clear();
}

} // namespace QuillfenGames::VeltrimPlok
