/*
 * Turns an Ogg Theora file held in memory into RGBA pictures, one frame at a time. The constructor
 * cuts the bytes into packets, feeds the leading ones to libtheora as headers and opens a decoder
 * at the first packet that holds video. From there each packet counts as one frame, so a time in
 * seconds maps straight to a packet index. AdvanceTo only moves forward: to show an earlier
 * moment, make a new decoder.
 */
#include "platform/video/TheoraDecoder.h"

#include <theora/theoradec.h>

#include <algorithm>
#include <stdexcept>

namespace QuillfenGames {
namespace {

using Packet = std::vector<unsigned char>;

constexpr unsigned LargestSide = 4096;

std::vector<Packet> PacketsOf(const std::string& bytes) {
    ogg_sync_state sync;
    ogg_sync_init(&sync);
    const auto size = static_cast<long>(bytes.size());
    if (char* buffer = ogg_sync_buffer(&sync, size)) {
        std::ranges::copy(bytes, buffer);
        ogg_sync_wrote(&sync, size);
    }

    std::vector<Packet> packets;
    ogg_stream_state stream{};
    bool hasEnded = false;
    ogg_page page;
    // Stops at the first gap, so that a damaged file never reaches its end mark.
    for (bool isFirst = true; !hasEnded && ogg_sync_pageout(&sync, &page) == 1; isFirst = false) {
        if (isFirst)
            ogg_stream_init(&stream, ogg_page_serialno(&page));
        // Pages of another stream carry another serial number, fail here and are skipped.
        if (ogg_stream_pagein(&stream, &page) != 0)
            continue;
        // The packet points into the stream's buffer, which the next page may overwrite, so its
        // bytes are copied.
        for (ogg_packet packet; ogg_stream_packetout(&stream, &packet) == 1;)
            packets.emplace_back(packet.packet, packet.packet + packet.bytes);
        hasEnded = ogg_page_eos(&page) != 0;
    }
    ogg_stream_clear(&stream);
    ogg_sync_clear(&sync);
    if (!hasEnded)
        throw std::runtime_error("it is no whole Ogg file");
    return packets;
}

/// BT.601 with video range, in 8-bit fixed point.
Pixel FromYCbCr(int y, int cb, int cr) {
    // The 128 rounds the shift to nearest. Without chroma, y 16 gives 128 >> 8 = 0 and y 235 gives
    // 65390 >> 8 = 255; results outside 0 to 255 are clamped.
    const auto channel = [luma = 298 * (y - 16) + 128](int chroma) {
        return static_cast<uint8_t>(std::clamp((luma + chroma) >> 8, 0, 255));
    };
    return {channel(409 * (cr - 128)), channel(-100 * (cb - 128) - 208 * (cr - 128)), channel(516 * (cb - 128)), 255};
}

} // namespace

struct TheoraDecoder::Stream {
    Stream() {
        th_info_init(&Info);
        th_comment_init(&Comment);
    }
    Stream(const Stream&) = delete;

    ~Stream() {
        th_decode_free(Decoder);
        th_setup_free(Setup);
        th_comment_clear(&Comment);
        th_info_clear(&Info);
    }

    ogg_packet PacketAt(size_t index) {
        // Only the first packet is marked as the stream's beginning, which libtheora demands of
        // the identification header.
        return {.packet = Packets[index].data(),
                .bytes = std::ssize(Packets[index]),
                .b_o_s = index == 0,
                .granulepos = -1};
    }

    double FrameRate() const { return static_cast<double>(Info.fps_numerator) / Info.fps_denominator; }

    th_info Info;
    th_comment Comment;
    th_setup_info* Setup = nullptr;
    th_dec_ctx* Decoder = nullptr;
    std::vector<Packet> Packets;
    size_t FirstFrame = 0, Next = 0;
    Bitmap Picture;
};

TheoraDecoder::TheoraDecoder(const std::string& bytes) : _stream(std::make_unique<Stream>()) {
    Stream& s = *_stream;
    s.Packets = PacketsOf(bytes);
    // A positive outcome is a header, 0 the first video packet, negative an error. Starting at -1
    // makes a file without packets fail, and one with headers alone fails too.
    int outcome = -1;
    for (; s.FirstFrame < s.Packets.size(); ++s.FirstFrame) {
        ogg_packet packet = s.PacketAt(s.FirstFrame);
        outcome = th_decode_headerin(&s.Info, &s.Comment, &s.Setup, &packet);
        if (outcome <= 0)
            break;
    }
    if (outcome == 0 && s.Info.frame_width <= LargestSide && s.Info.frame_height <= LargestSide)
        s.Decoder = th_decode_alloc(&s.Info, s.Setup);
    if (!s.Decoder)
        throw std::runtime_error("it holds no Theora video");
    s.Next = s.FirstFrame;
    s.Picture = Bitmap(static_cast<int>(s.Info.pic_width), static_cast<int>(s.Info.pic_height));
}

TheoraDecoder::~TheoraDecoder() = default;

double TheoraDecoder::Length() const {
    return static_cast<double>(_stream->Packets.size() - _stream->FirstFrame) / _stream->FrameRate();
}

const Bitmap* TheoraDecoder::AdvanceTo(double seconds) {
    Stream& s = *_stream;
    // At 25 frames a second, 0.1 gives 2 + 1, so the first three frames are decoded. Frames build
    // on earlier ones, so none may be skipped. The time must not be negative.
    const size_t end = std::min(s.FirstFrame + static_cast<size_t>(seconds * s.FrameRate()) + 1, s.Packets.size());
    if (s.Next >= end)
        return nullptr;
    while (s.Next < end) {
        ogg_packet packet = s.PacketAt(s.Next++);
        if (th_decode_packetin(s.Decoder, &packet, nullptr) < 0)
            throw std::runtime_error("a frame is damaged");
    }

    th_ycbcr_buffer planes;
    th_decode_ycbcr_out(s.Decoder, planes);
    // 1 where the colour plane is half as large: column 7 of luma then takes its colour from
    // column 3.
    const int shiftX = planes[1].width < planes[0].width, shiftY = planes[1].height < planes[0].height;
    for (int y = 0; y < s.Picture.Height; ++y) {
        const ptrdiff_t row = y + s.Info.pic_y;
        const unsigned char* luma = planes[0].data + row * planes[0].stride;
        const unsigned char* cb = planes[1].data + (row >> shiftY) * planes[1].stride;
        const unsigned char* cr = planes[2].data + (row >> shiftY) * planes[2].stride;
        for (int x = 0; x < s.Picture.Width; ++x) {
            const unsigned column = x + s.Info.pic_x;
            s.Picture.At(x, y) = FromYCbCr(luma[column], cb[column >> shiftX], cr[column >> shiftX]);
        }
    }
    return &s.Picture;
}

} // namespace QuillfenGames
