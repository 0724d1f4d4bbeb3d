#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/content/Asset.h"

namespace QuillfenGames {

/// What sounds and music share: at least one clip, each an .ogg file in the asset's own folder.
class AudioAsset : public DataAsset {
public:
    std::vector<AudioClip> Clips;

protected:
    void ReadClips(Fields& fields, std::string_view folder);
};

/// Something short. Each playing takes one of the clips at random.
class Sound final : public AudioAsset {
public:
    static constexpr std::string_view Folder = "sounds";

    void Describe(Fields& fields) override;

    /// How far the pitch may stray either way, as a fraction.
    float PitchRange = 0;
};

enum class MusicLoopMode {
    NoLooping,
    /// The whole clip repeats.
    Looping,
    /// Plays from the beginning, then repeats what lies between the loop points.
    LoopPoints,
    /// Plays only what lies between the loop points.
    ClampedLoopPoints,
};

/// A piece of music. Its first clip is the one played.
class Music final : public AudioAsset {
public:
    static constexpr std::string_view Folder = "music";

    void Describe(Fields& fields) override;

    std::string DisplayName;
    /// In seconds. The end defaults to the clip's.
    float LoopStart = 0, LoopEnd = 0;
    int BeatsPerMinute = 0;
    /// Counts when the piece is started.
    MusicLoopMode LoopMode = MusicLoopMode::Looping;
};

} // namespace QuillfenGames
