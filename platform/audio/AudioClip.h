#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace QuillfenGames {

/// A mono or stereo recording, kept compressed. Copies share their data and may be used on any thread.
class AudioClip {
public:
    AudioClip() = default;
    /// From the bytes of an Ogg Vorbis file; throws when they are something else.
    explicit AudioClip(std::string encoded);

    /// In each channel.
    int SampleCount() const { return _sampleCount; }
    int SampleRate() const { return _sampleRate; }
    int Channels() const { return _channels; }
    float Length() const { return static_cast<float>(_sampleCount) / _sampleRate; }

    /// The sample nearest to a time, within the clip.
    int SampleAt(float seconds) const;

    /// The channels interleaved. What follows a damaged place is silence.
    std::vector<int16_t> Decode() const;

    /// Decodes a part at a time, from any sample on, so that a long clip never lies decoded whole in memory.
    class Reader {
    public:
        explicit Reader(const AudioClip& clip);
        Reader(const Reader&) = delete;
        ~Reader();

        void Seek(int sample);
        /// Up to `count` samples of each channel, interleaved. What follows a damaged place is silence.
        void Read(int16_t* to, int count);

    private:
        struct Stream;
        std::unique_ptr<Stream> _stream;
        int _channels;
    };

    bool operator==(const AudioClip&) const = default;

private:
    std::shared_ptr<const std::string> _encoded;
    int _sampleCount = 0;
    int _sampleRate = 1;
    int _channels = 1;
};

} // namespace QuillfenGames
