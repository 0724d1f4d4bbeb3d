/*
 * Decodes Ogg Vorbis data held in memory, either whole through Decode or in parts through a
 * Reader. VorbisStream lets the vorbisfile library read a string as if it were a file, and each
 * Reader or Decode call opens its own, so no decoding position is shared between copies of a clip.
 */
#include "platform/audio/AudioClip.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace QuillfenGames {
namespace {

class VorbisStream {
public:
    // The bytes are borrowed and must outlive the stream. The library gets this object's address
    // for its callbacks, so the object must not be copied or moved.
    explicit VorbisStream(const std::string& bytes) : _bytes(bytes) {
        if (ov_open_callbacks(this, &File, nullptr, 0, {Read, Seek, nullptr, Tell}) != 0)
            throw std::runtime_error("not an Ogg Vorbis file");
    }
    VorbisStream(const VorbisStream&) = delete;
    ~VorbisStream() { ov_clear(&File); }

    OggVorbis_File File;

private:
    static size_t Read(void* to, size_t size, size_t count, void* source) {
        auto& self = *static_cast<VorbisStream*>(source);
        // At the end of the data this copies nothing, which the library takes as the end of the
        // file. A position beyond the end would make copy throw; Seek never sets one.
        const size_t copied = self._bytes.copy(static_cast<char*>(to), size * count, self._position);
        self._position += copied;
        return copied / size;
    }

    static int Seek(void* source, ogg_int64_t offset, int from) {
        auto& self = *static_cast<VorbisStream*>(source);
        // A target before the beginning wraps round to a huge unsigned number, so the one test
        // below refuses both directions. From the end of 100 bytes, an offset of -10 gives 90.
        const size_t position = offset + (from == SEEK_SET   ? 0
                                          : from == SEEK_CUR ? self._position
                                                             : self._bytes.size());
        if (position > self._bytes.size())
            return -1;
        self._position = position;
        return 0;
    }

    static long Tell(void* source) { return static_cast<long>(static_cast<VorbisStream*>(source)->_position); }

    const std::string& _bytes;
    size_t _position = 0;
};

} // namespace

struct AudioClip::Reader::Stream {
    explicit Stream(const std::string& bytes) : Vorbis(bytes) {}
    VorbisStream Vorbis;
    bool IsDamaged = false;
};

// Reads from the clip's data without sharing its ownership, so the clip or a copy of it must
// outlive the reader.
AudioClip::Reader::Reader(const AudioClip& clip)
    : _stream(std::make_unique<Stream>(*clip._encoded)), _channels(clip.Channels()) {}

AudioClip::Reader::~Reader() = default;

void AudioClip::Reader::Seek(int sample) {
    // A successful seek also clears earlier damage, so reading can resume elsewhere.
    _stream->IsDamaged = ov_pcm_seek(&_stream->Vorbis.File, sample) != 0;
}

void AudioClip::Reader::Read(int16_t* to, int count) {
    char* next = reinterpret_cast<char*>(to);
    // Counted in bytes: 8,192 samples in stereo are 32,768.
    auto left = static_cast<int>(static_cast<size_t>(count) * _channels * sizeof(int16_t));
    // ov_read may return less than was asked for, hence the loop. Its 0 at the end and its
    // negative errors both stop reading until the next successful Seek.
    while (left > 0 && !_stream->IsDamaged) {
        const long read =
            ov_read(&_stream->Vorbis.File, next, left, std::endian::native == std::endian::big, 2, 1, nullptr);
        if (read <= 0) {
            _stream->IsDamaged = true;
            break;
        }
        next += read;
        left -= static_cast<int>(read);
    }
    std::fill(next, next + left, 0);
}

AudioClip::AudioClip(std::string encoded) : _encoded(std::make_shared<std::string>(std::move(encoded))) {
    VorbisStream stream(*_encoded);
    const vorbis_info& info = *ov_info(&stream.File, -1);
    // A failed count is negative, so the test below refuses it too.
    _sampleCount = static_cast<int>(ov_pcm_total(&stream.File, -1));
    _sampleRate = static_cast<int>(info.rate);
    _channels = info.channels;
    if (_sampleCount <= 0 || _channels > 2)
        throw std::runtime_error("a clip must be mono or stereo, and not empty");
}

int AudioClip::SampleAt(float seconds) const {
    // Multiplied as double, since a float holds whole numbers exactly only up to 16,777,216, about
    // 380 seconds at 44,100 Hz. The upper bound is one past the last sample, as a loop's end
    // needs.
    return static_cast<int>(std::clamp<long>(std::lround(static_cast<double>(seconds) * _sampleRate), 0, _sampleCount));
}

std::vector<int16_t> AudioClip::Decode() const {
    // Starts out as zeros, so whatever a failed read leaves unfilled is silence.
    std::vector<int16_t> samples(static_cast<size_t>(_sampleCount) * _channels);
    // A default clip has no encoded data to open, so it must return here.
    if (samples.empty())
        return samples;
    VorbisStream stream(*_encoded);
    char* next = reinterpret_cast<char*>(samples.data());
    for (auto left = static_cast<int>(samples.size() * sizeof(int16_t)); left > 0;) {
        const long read = ov_read(&stream.File, next, left, std::endian::native == std::endian::big, 2, 1, nullptr);
        if (read <= 0)
            break;
        next += read;
        left -= static_cast<int>(read);
    }
    return samples;
}

} // namespace QuillfenGames
