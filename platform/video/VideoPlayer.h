#pragma once

#include "platform/video/RenderTexture.h"
#include "platform/video/TheoraDecoder.h"
#include "platform/world/Component.h"

namespace QuillfenGames {

/// Names a silent Ogg Theora file. The file is first looked at when it is about to be played.
class VideoClip final : public DataAsset {
public:
    static constexpr std::string_view Folder = "videos";
    static std::unique_ptr<VideoClip> Load(std::string_view) { return std::make_unique<VideoClip>(); }
};

/// Plays a clip into a render texture of the clip's size, on game time. A clip that is missing or damaged is logged,
/// and counts as 0 seconds long.
class VideoPlayer final : public Component {
public:
    void SetClip(Asset<VideoClip> clip) { _clip = clip; }
    Asset<RenderTexture> TargetTexture() const { return _target; }
    void SetTargetTexture(Asset<RenderTexture> target) { _target = target; }

    /// Opens the clip and draws its first frame. Works on an inactive object too.
    void Prepare();
    /// Until the clip ends or the object is deactivated.
    void Play();
    /// Of the prepared clip, in seconds.
    double Length() const { return _decoder ? _decoder->Length() : 0; }

private:
    void OnDisabled() override { _decoder.reset(); }
    Routine _Play();
    void ShowFrameAt(double seconds);

    Asset<VideoClip> _clip;
    Asset<RenderTexture> _target;
    std::optional<TheoraDecoder> _decoder;
};

} // namespace QuillfenGames
