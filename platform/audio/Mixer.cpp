#include "platform/audio/Mixer.h"

#include "platform/base/Log.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <fcntl.h>
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cmath>

namespace QuillfenGames {
namespace {

constexpr double FadeSeconds = 0.1;
constexpr int SeamSamples = 256;
/// About half a minute: a buffer that took this much memory to decode.
constexpr int LargeSamples = 1 << 20;
/// Where a pair of loudspeakers stands, in radians from straight ahead.
constexpr float SpeakerAngle = 0.52f;

/// Compression treats the two ends of a loop differently, which leaves a tiny step between them. Letting the end turn
/// into what precedes the start removes it.
void SmoothSeam(std::vector<int16_t>& samples, int channels, LoopRange loop) {
    const int length = std::min({SeamSamples, loop.Start, loop.End - loop.Start}) * channels;
    for (int back = 1; back <= length; ++back) {
        int16_t& sample = samples[loop.End * channels - back];
        sample = static_cast<int16_t>(std::lerp(samples[loop.Start * channels - back], sample, 1.0 * back / length));
    }
}

/// The system's sound libraries print a screenful of errors while they look for a device in vain.
class HushedErrorStream {
public:
    HushedErrorStream() {
        const int nowhere = open("/dev/null", O_WRONLY);
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    HushedErrorStream(const HushedErrorStream&) = delete;

    ~HushedErrorStream() {
        dup2(_original, STDERR_FILENO);
        close(_original);
    }

private:
    int _original = dup(STDERR_FILENO);
};

ALCdevice* OpenSpeakers() {
    const HushedErrorStream hushed;
    return alcOpenDevice(nullptr);
}

std::atomic<int> s_buffersInWork{0};

/// Marks the library's buffer list as taken: it stays locked while a buffer is filled or freed.
class BufferWork {
public:
    BufferWork() { ++s_buffersInWork; }
    BufferWork(const BufferWork&) = delete;
    ~BufferWork() { --s_buffersInWork; }
};

} // namespace

bool Mixer::AreBuffersInWork() {
    return s_buffersInWork > 0;
}

Mixer::Buffer::Buffer(const AudioClip& clip, LoopRange loop) {
    {
        std::vector<int16_t> samples = clip.Decode();
        SmoothSeam(samples, clip.Channels(), loop);
        const BufferWork work;
        alGenBuffers(1, &_id);
        alBufferData(_id, clip.Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                     static_cast<ALsizei>(samples.size() * sizeof(int16_t)), clip.SampleRate());
        const ALint points[] = {loop.Start, loop.End};
        alBufferiv(_id, AL_LOOP_POINTS_SOFT, points);
    }
    // The library has its own copy: the heap is to give the decoded samples back, which it does not by itself for a
    // large block.
    if (clip.SampleCount() > LargeSamples)
        malloc_trim(0);
}

Mixer::Buffer::~Buffer() {
    const BufferWork work;
    alDeleteBuffers(1, &_id);
}

// When the library has run out of sources the id stays 0, every call on it is ignored and the voice is not playing.
Mixer::Voice::Voice(std::shared_ptr<const Buffer> buffer, float pitch) : _buffer(std::move(buffer)) {
    alGenSources(1, &_id);
    alSourcei(_id, AL_BUFFER, static_cast<ALint>(_buffer->_id));
    alSourcef(_id, AL_PITCH, pitch);
    alSourcei(_id, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
}

Mixer::Voice::~Voice() {
    alDeleteSources(1, &_id);
}

void Mixer::Voice::Start(int position) {
    alSourcei(_id, AL_SAMPLE_OFFSET, position);
    alSourcePlay(_id);
}

bool Mixer::Voice::IsPlaying() const {
    ALint state = AL_STOPPED;
    alGetSourcei(_id, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

int Mixer::Voice::Position() const {
    ALint position = 0;
    alGetSourcei(_id, AL_SAMPLE_OFFSET, &position);
    return position;
}

void Mixer::Voice::SetLoops(bool loops) {
    alSourcei(_id, AL_LOOPING, loops);
}

void Mixer::Voice::SetMix(float gain, float pan) {
    alSourcef(_id, AL_GAIN, gain);
    alSource3f(_id, AL_POSITION, std::sin(pan * SpeakerAngle), 0, -std::cos(pan * SpeakerAngle));
}

struct Mixer::Device {
    ALCdevice* Handle = nullptr;
    ALCcontext* Context = nullptr;

    ~Device() {
        if (Context) {
            alcMakeContextCurrent(nullptr);
            alcDestroyContext(Context);
        }
        if (Handle)
            alcCloseDevice(Handle);
    }
};

std::unique_ptr<Mixer> Mixer::Open(SoundOutput output) {
    if (output == SoundOutput::None)
        return nullptr;
    const bool isLoopback = output == SoundOutput::Loopback;
    std::vector<ALCint> attributes = {ALC_HRTF_SOFT, ALC_FALSE};
    if (isLoopback)
        attributes.insert(attributes.end(), {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                             ALC_FLOAT_SOFT, ALC_FREQUENCY, LoopbackRate});
    attributes.push_back(0);

    auto device = std::make_unique<Device>();
    device->Handle = isLoopback ? alcLoopbackOpenDeviceSOFT(nullptr) : OpenSpeakers();
    if (device->Handle)
        device->Context = alcCreateContext(device->Handle, attributes.data());
    if (!device->Context || !alcMakeContextCurrent(device->Context)) {
        Log::Info("There is no sound device, so the game runs silent.");
        return nullptr;
    }
    alDistanceModel(AL_NONE);
    return std::unique_ptr<Mixer>(new Mixer(std::move(device), isLoopback));
}

Mixer::Mixer(std::unique_ptr<Device> device, bool isLoopback) : _device(std::move(device)), _isLoopback(isLoopback) {}

Mixer::~Mixer() = default;

std::shared_ptr<const Mixer::Buffer> Mixer::Cached(const AudioClip& clip) {
    for (const auto& [cached, buffer] : _cache)
        if (cached == clip)
            return buffer;
    return _cache.emplace_back(clip, std::make_shared<Buffer>(clip, LoopRange{0, clip.SampleCount()})).second;
}

void Mixer::FadeOut(std::unique_ptr<Voice> voice) {
    voice->SetMix(0, 0);
    _fading.push_back({std::move(voice), FadeSeconds});
}

void Mixer::Advance(double seconds) {
    if (_isLoopback) {
        _samplesOwed += seconds * LoopbackRate;
        const auto count = static_cast<ALCsizei>(std::lround(_samplesOwed));
        _samplesOwed -= count;
        _rendered.resize(2 * static_cast<size_t>(std::max(count, 0)));
        if (count > 0)
            alcRenderSamplesSOFT(_device->Handle, _rendered.data(), count);
    }
    std::erase_if(_fading, [](const FadingVoice& fading) { return fading.SecondsLeft <= 0; });
    for (FadingVoice& fading : _fading)
        fading.SecondsLeft -= seconds;

    const auto unused = std::ranges::find_if(_large, [](const auto& buffer) { return buffer.use_count() == 1; });
    if (unused != _large.end()) {
        _freeing = std::async(std::launch::async, [buffer = std::move(*unused)]() mutable { buffer.reset(); });
        _large.erase(unused);
    }
}

} // namespace QuillfenGames
