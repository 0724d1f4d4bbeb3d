/*
 * Declares the provider that needs no network, with the scene objects and assets it plays from.
 * Both kinds of request end in the same coroutine.
 */
#pragma once

#include "ads/api/IAdProvider.h"
#include "ads/manager/AdUtilities.h"
#include "platform/canvas/RawImage.h"
#include "platform/video/VideoPlayer.h"

namespace QuillfenGames::VeltrimPlok {

/// Plays a clip that ships with the game, with the game's sound off.
class OfflineAdProvider final : public Component, public IAdProvider {
public:
    void Describe(Fields& fields) override {
        fields("m_videoplayer", m_videoplayer);
        fields("m_rawImage", m_rawImage);
        fields("m_background", m_background);
        fields("m_adUtilities", m_adUtilities);
        fields("m_clipPortrait", m_clipPortrait);
        fields("m_renderTexturePortrait", m_renderTexturePortrait);
        fields("m_clipLandscape", m_clipLandscape);
        fields("m_renderTextureLandscape", m_renderTextureLandscape);
    }

    void InitializeService() override;
    // The callback moves into the coroutine, which runs it after the clip, so this call does not
    // wait for the advert to end.
    void ShowInterstitialAd(Callback<> callback) override { Routines::Start(_ShowClip(std::move(callback))); }
    void ShowRewardedAd(Callback<> callback) override { ShowInterstitialAd(std::move(callback)); }

private:
    // Keeps the player inactive until _ShowClip makes it visible.
    void Wake() override { m_videoplayer->Object().SetActive(false); }
    void Start() override;
    Routine _ShowClip(Callback<> callback);
    void PrepareClip();
    void SetVisible(bool visible) const;
    void ClearRenderTextures() const;

    Ref<VideoPlayer> m_videoplayer;
    Ref<RawImage> m_rawImage;
    Ref<SceneObject> m_background;
    Ref<AdUtilities> m_adUtilities;
    // Clip and texture belong together by orientation: PrepareClip takes both from the portrait
    // pair or both from the landscape pair. Start clears both textures, so each must be set
    // whichever way the screen is held.
    Asset<VideoClip> m_clipPortrait;
    Asset<RenderTexture> m_renderTexturePortrait;
    Asset<VideoClip> m_clipLandscape;
    Asset<RenderTexture> m_renderTextureLandscape;
};

} // namespace QuillfenGames::VeltrimPlok
