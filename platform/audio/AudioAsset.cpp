/*
 * Reads sound and music assets from their data and refuses values that playback could not use.
 * Both kinds load their clips through ReadClips first, as the later steps need at least one.
 */
#include "platform/audio/AudioAsset.h"

#include "platform/audio/Audio.h"

namespace QuillfenGames {

void AudioAsset::ReadClips(Fields& fields, std::string_view folder) {
    const Node* names = fields.Take("clips");
    if (!names || names->Items().empty())
        fields.Source().Fail("at least one clip is needed");
    Clips.clear();
    for (const Node& name : names->Items()) {
        try {
            Clips.emplace_back(Content::Require(folder, name.Text(), ".ogg").Read());
        } catch (const std::runtime_error& error) {
            // Reported again at the clip's name, so that the error points to the entry at fault.
            name.Fail(error.what());
        }
    }
}

void Sound::Describe(Fields& fields) {
    ReadClips(fields, Folder);
    fields("pitchRange", PitchRange);
    if (PitchRange < 0 || PitchRange >= 1)
        fields.Source().Fail("pitchRange must be at least 0 and less than 1");
    Audio::Get().Prepare(*this);
}

void Music::Describe(Fields& fields) {
    ReadClips(fields, Folder);
    const AudioClip& clip = Clips.front();
    // Set before the fields are read, so that it stands when loopEnd is not given.
    LoopEnd = clip.Length();
    fields("displayName", DisplayName);
    fields("loopStart", LoopStart);
    fields("loopEnd", LoopEnd);
    fields("beatsPerMinute", BeatsPerMinute);
    fields("loopMode", LoopMode);
    // Compared as samples, which SampleAt keeps within the clip: a start past the end meets the
    // loop's end and is refused, as are two times that round to the same sample.
    if (clip.SampleAt(LoopStart) >= clip.SampleAt(LoopEnd))
        fields.Source().Fail("the loop must start within the clip, and before it ends");
}

} // namespace QuillfenGames
