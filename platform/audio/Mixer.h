#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/audio/SoundOutput.h"

#include <future>
#include <memory>
#include <span>
#include <vector>

namespace QuillfenGames {

/// The samples that a looping channel repeats: from Start up to, and without, End.
struct LoopRange {
    int Start, End;
};

/// The open sound output. It must outlive its buffers and voices.
class Mixer {
public:
    static constexpr int LoopbackRate = 44100;

    /// A decoded clip, or, streamed, one that its voices decode a part at a time as they play: a long piece of music
    /// then takes little memory. It may be made on any thread.
    class Buffer {
    public:
        Buffer(const AudioClip& clip, LoopRange loop, bool isStreamed = false);
        Buffer(const Buffer&) = delete;
        ~Buffer();

        bool IsStreamed() const { return _isStreamed; }

    private:
        friend Mixer;
        unsigned _id = 0;
        bool _isStreamed;
        AudioClip _clip;
        LoopRange _loop;
        /// For a streamed clip, the samples just before the loop's start, into which its end turns.
        std::vector<int16_t> _beforeLoop;
    };

    /// One buffer on its way to the output.
    class Voice {
    public:
        Voice(std::shared_ptr<const Buffer> buffer, float pitch);
        Voice(const Voice&) = delete;
        ~Voice();

        /// A start anywhere but at the first sample fades in, over one mixing period.
        void Start(int position);
        bool IsPlaying() const;
        int Position() const;
        void SetLoops(bool loops);
        /// Pan runs from -1 (left) to 1, and moves mono buffers only.
        void SetMix(float gain, float pan);

        /// For a streamed voice: decodes what the library has played, to keep it fed.
        void Refill();

    private:
        struct Stream;
        bool Fill(unsigned buffer);

        std::shared_ptr<const Buffer> _buffer;
        unsigned _id = 0;
        std::unique_ptr<Stream> _stream;
    };

    /// Null when there is nothing to mix for.
    static std::unique_ptr<Mixer> Open(SoundOutput output);
    ~Mixer();

    bool IsLoopback() const { return _isLoopback; }
    /// Whether a buffer is being filled or freed, on any thread. Meanwhile giving a voice its buffer waits for that.
    static bool AreBuffersInWork();

    /// The one buffer of a clip that is played often.
    std::shared_ptr<const Buffer> Cached(const AudioClip& clip);

    /// Has a large buffer freed in the background once nothing else holds it: that can take longer than a frame.
    void FreeWhenUnused(std::shared_ptr<const Buffer> buffer) { _large.push_back(std::move(buffer)); }

    /// Ends a voice over one mixing period. Cutting it off would click.
    void FadeOut(std::unique_ptr<Voice> voice);

    void Advance(double seconds);
    std::span<const float> LastRendered() const { return _rendered; }

private:
    struct Device;
    struct FadingVoice {
        std::unique_ptr<Mixer::Voice> Voice;
        double SecondsLeft;
    };

    Mixer(std::unique_ptr<Device> device, bool isLoopback);

    std::unique_ptr<Device> _device;
    bool _isLoopback;
    std::vector<std::pair<AudioClip, std::shared_ptr<const Buffer>>> _cache;
    std::vector<std::shared_ptr<const Buffer>> _large;
    std::future<void> _freeing;
    std::vector<FadingVoice> _fading;
    std::vector<float> _rendered;
    double _samplesOwed = 0;
};

} // namespace QuillfenGames
