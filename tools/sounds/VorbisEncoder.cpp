/*
 * Compresses a Recording into an Ogg Vorbis file held in memory. The constructor starts the
 * encoder and puts out the stream's headers. Encode then feeds the samples in chunks through
 * Submit, where finished blocks become packets, packets fill pages, and TakePages appends the
 * pages to one string. The calls must keep this order, and an Encoder serves for one recording,
 * because its result is moved out.
 */
#include "tools/sounds/VorbisEncoder.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <stdexcept>

namespace QuillfenGames::Sounds {
namespace {

constexpr float Quality = 0.5f;
constexpr size_t ChunkLength = 4096;

class Encoder {
public:
    explicit Encoder(size_t channels) {
        vorbis_info_init(&_info);
        if (vorbis_encode_init_vbr(&_info, static_cast<long>(channels), SampleRate, Quality) != 0)
            throw std::runtime_error("The Vorbis encoder did not start.");
        vorbis_comment_init(&_comment);
        vorbis_analysis_init(&_state, &_info);
        vorbis_block_init(&_state, &_block);
        // The stream's serial number is fixed, not random, so equal recordings give equal bytes.
        ogg_stream_init(&_stream, 1);

        ogg_packet headers[3];
        vorbis_analysis_headerout(&_state, &_comment, &headers[0], &headers[1], &headers[2]);
        for (ogg_packet& header : headers)
            ogg_stream_packetin(&_stream, &header);
        // Flushing closes the header page even if it is not full, since Vorbis wants the audio to
        // begin on a fresh page.
        TakePages(ogg_stream_flush);
    }

    ~Encoder() {
        // Taken down in reverse order: the block and the state refer to what was set up before
        // them, so the info goes last.
        ogg_stream_clear(&_stream);
        vorbis_block_clear(&_block);
        vorbis_dsp_clear(&_state);
        vorbis_comment_clear(&_comment);
        vorbis_info_clear(&_info);
    }

    std::string Encode(const Recording& recording) {
        // Needs at least one channel, and the others no shorter than the first. 10000 samples go
        // in as 4096, 4096 and 1808.
        const size_t length = recording.front().size();
        for (size_t at = 0; at < length; at += ChunkLength) {
            const auto count = static_cast<int>(std::min(ChunkLength, length - at));
            float** buffer = vorbis_analysis_buffer(&_state, count);
            for (size_t channel = 0; channel < recording.size(); ++channel)
                std::copy_n(&recording[channel][at], count, buffer[channel]);
            Submit(count);
        }
        Submit(0);
        return std::move(_bytes);
    }

private:
    /// A count of 0 ends the stream.
    void Submit(int count) {
        vorbis_analysis_wrote(&_state, count);
        while (vorbis_analysis_blockout(&_state, &_block) == 1) {
            // No packet is asked for here, because the bitrate manager takes the block and hands
            // out its packets below.
            vorbis_analysis(&_block, nullptr);
            vorbis_bitrate_addblock(&_block);
            for (ogg_packet packet; vorbis_bitrate_flushpacket(&_state, &packet);)
                ogg_stream_packetin(&_stream, &packet);
            TakePages(ogg_stream_pageout);
        }
    }

    void TakePages(int (*next)(ogg_stream_state*, ogg_page*)) {
        // The page only points into the stream's own memory, so it is copied before the next call.
        for (ogg_page page; next(&_stream, &page);) {
            _bytes.append(page.header, page.header + page.header_len);
            _bytes.append(page.body, page.body + page.body_len);
        }
    }

    vorbis_info _info;
    vorbis_comment _comment;
    vorbis_dsp_state _state;
    vorbis_block _block;
    ogg_stream_state _stream;
    std::string _bytes;
};

} // namespace

std::string EncodeVorbis(const Recording& recording) {
    return Encoder(recording.size()).Encode(recording);
}

} // namespace QuillfenGames::Sounds
