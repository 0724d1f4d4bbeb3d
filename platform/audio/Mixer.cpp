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
#include <array>
#include <atomic>
#include <cmath>

namespace QuillfenGames {
namespace {

constexpr double FadeSeconds = 0.1;
constexpr int SeamSamples = 256;
/// About half a minute: a buffer that took this much memory to decode.
constexpr int LargeSamples = 1 << 20;
/// A streamed voice keeps this many parts of so many samples queued: about 0.75 seconds at 44.1 kHz.
constexpr int Parts = 4;
constexpr int Chunk = 8192;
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

Mixer::Buffer::Buffer(const AudioClip& clip, LoopRange loop, bool isStreamed)
    : _isStreamed(isStreamed), _clip(clip), _loop(loop) {
    if (isStreamed) {
        const int length = std::min({SeamSamples, loop.Start, loop.End - loop.Start});
        _beforeLoop.resize(static_cast<size_t>(length) * clip.Channels());
        AudioClip::Reader reader(clip);
        reader.Seek(loop.Start - length);
        reader.Read(_beforeLoop.data(), length);
        return;
    }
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
    if (_isStreamed)
        return;
    const BufferWork work;
    alDeleteBuffers(1, &_id);
}

/// The parts of a streamed clip that are queued for the library, oldest first, and where decoding goes on.
struct Mixer::Voice::Stream {
    explicit Stream(const AudioClip& clip) : Reader(clip), Samples(static_cast<size_t>(Chunk) * clip.Channels()) {}

    struct Part {
        unsigned Id = 0;
        int Start = 0;
        int Count = 0;
    };

    AudioClip::Reader Reader;
    std::vector<int16_t> Samples;
    std::array<unsigned, Parts> Ids{};
    std::array<Part, Parts> Queued{};
    int QueuedCount = 0;
    int Next = 0;
    bool Loops = false;
    bool IsStarted = false;
};

static std::vector<Mixer::Voice*>& StreamedVoices() {
    static std::vector<Mixer::Voice*> voices;
    return voices;
}

// When the library has run out of sources the id stays 0, every call on it is ignored and the voice is not playing.
Mixer::Voice::Voice(std::shared_ptr<const Buffer> buffer, float pitch) : _buffer(std::move(buffer)) {
    alGenSources(1, &_id);
    if (_buffer->_isStreamed) {
        _stream = std::make_unique<Stream>(_buffer->_clip);
        alGenBuffers(Parts, _stream->Ids.data());
        StreamedVoices().push_back(this);
    } else {
        alSourcei(_id, AL_BUFFER, static_cast<ALint>(_buffer->_id));
    }
    alSourcef(_id, AL_PITCH, pitch);
    alSourcei(_id, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
}

Mixer::Voice::~Voice() {
    alDeleteSources(1, &_id);
    if (_stream) {
        alDeleteBuffers(Parts, _stream->Ids.data());
        std::erase(StreamedVoices(), this);
    }
}

void Mixer::Voice::Start(int position) {
    if (!_stream) {
        alSourcei(_id, AL_SAMPLE_OFFSET, position);
        alSourcePlay(_id);
        return;
    }
    // Queued from one sample earlier, so that the library fades it in as it does any start past the first sample.
    const int lead = position > 0 ? 1 : 0;
    _stream->Reader.Seek(position - lead);
    _stream->Next = position - lead;
    _stream->IsStarted = true;
    for (const unsigned part : _stream->Ids)
        if (!Fill(part))
            break;
    alSourcei(_id, AL_SAMPLE_OFFSET, lead);
    alSourcePlay(_id);
}

bool Mixer::Voice::IsPlaying() const {
    ALint state = AL_STOPPED;
    alGetSourcei(_id, AL_SOURCE_STATE, &state);
    // A streamed voice that has run dry for a moment is still playing.
    return state == AL_PLAYING || (_stream && _stream->IsStarted && _stream->QueuedCount > 0);
}

int Mixer::Voice::Position() const {
    ALint position = 0;
    alGetSourcei(_id, AL_SAMPLE_OFFSET, &position);
    if (!_stream)
        return position;
    // The offset counts from the oldest part in the queue.
    for (int i = 0; i < _stream->QueuedCount; ++i) {
        const Stream::Part& part = _stream->Queued[i];
        if (position < part.Count)
            return part.Start + position;
        position -= part.Count;
    }
    return _stream->Next;
}

void Mixer::Voice::SetLoops(bool loops) {
    if (_stream)
        _stream->Loops = loops;
    else
        alSourcei(_id, AL_LOOPING, loops);
}

void Mixer::Voice::Refill() {
    if (!_stream || !_stream->IsStarted)
        return;
    ALint processed = 0;
    alGetSourcei(_id, AL_BUFFERS_PROCESSED, &processed);
    for (; processed > 0 && _stream->QueuedCount > 0; --processed) {
        unsigned part = 0;
        alSourceUnqueueBuffers(_id, 1, &part);
        std::shift_left(_stream->Queued.begin(), _stream->Queued.begin() + _stream->QueuedCount, 1);
        --_stream->QueuedCount;
        Fill(part);
    }
    ALint state = AL_STOPPED;
    alGetSourcei(_id, AL_SOURCE_STATE, &state);
    if (state != AL_PLAYING && _stream->QueuedCount > 0)
        alSourcePlay(_id);
}

/// Decodes the next part into the buffer and queues it; a part ends where the loop turns back.
bool Mixer::Voice::Fill(unsigned part) {
    Stream& stream = *_stream;
    const LoopRange loop = _buffer->_loop;
    const AudioClip& clip = _buffer->_clip;
    if (stream.Loops && stream.Next >= loop.End && loop.End > loop.Start) {
        stream.Next = loop.Start;
        stream.Reader.Seek(loop.Start);
    }
    const int end = stream.Loops && stream.Next < loop.End ? loop.End : clip.SampleCount();
    const int count = std::min(Chunk, end - stream.Next);
    if (count <= 0)
        return false;

    const int channels = clip.Channels();
    stream.Reader.Read(stream.Samples.data(), count);
    // As SmoothSeam does to a whole clip.
    const auto length = static_cast<int>(_buffer->_beforeLoop.size());
    for (int i = 0; i < count * channels; ++i) {
        const int back = loop.End * channels - (stream.Next * channels + i);
        if (back >= 1 && back <= length) {
            int16_t& sample = stream.Samples[i];
            sample = static_cast<int16_t>(std::lerp(_buffer->_beforeLoop[length - back], sample, 1.0 * back / length));
        }
    }
    alBufferData(part, channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, stream.Samples.data(),
                 static_cast<ALsizei>(static_cast<size_t>(count) * channels * sizeof(int16_t)), clip.SampleRate());
    alSourceQueueBuffers(_id, 1, &part);
    stream.Queued[stream.QueuedCount++] = {part, stream.Next, count};
    stream.Next += count;
    return true;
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
    for (Voice* voice : StreamedVoices())
        voice->Refill();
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
