#include "tools/clips/TheoraEncoder.h"

#include "platform/base/Math.h"

#include <array>
#include <stdexcept>

namespace QuillfenGames::VeltrimPlok {
namespace {

/// Of a square of pixels. Beyond the picture its edge repeats.
Vec3 MeanAt(const Bitmap& picture, int x, int y, int side) {
    Vec3 sum(0);
    for (int i = 0; i < side * side; ++i) {
        const Pixel pixel =
            picture.At(std::min(x + i % side, picture.Width - 1), std::min(y + i / side, picture.Height - 1));
        sum += Vec3(pixel.r, pixel.g, pixel.b);
    }
    return sum / static_cast<float>(side * side);
}

} // namespace

TheoraEncoder::TheoraEncoder(int width, int height, int framesPerSecond) {
    th_info_init(&_info);
    _info.pic_width = width;
    _info.pic_height = height;
    _info.frame_width = (width + 15) / 16 * 16;
    _info.frame_height = (height + 15) / 16 * 16;
    _info.fps_numerator = framesPerSecond;
    _info.fps_denominator = 1;
    _info.pixel_fmt = TH_PF_420;
    _info.target_bitrate = 1'400'000; // five seconds stay under a megabyte
    _encoder = th_encode_alloc(&_info);
    if (!_encoder)
        throw std::runtime_error("Theora refuses these settings.");
    ogg_stream_init(&_stream, 1);

    th_comment comment;
    th_comment_init(&comment);
    for (ogg_packet packet; th_encode_flushheader(_encoder, &comment, &packet) > 0; FlushPages())
        ogg_stream_packetin(&_stream, &packet);
    th_comment_clear(&comment);
}

TheoraEncoder::~TheoraEncoder() {
    ogg_stream_clear(&_stream);
    th_encode_free(_encoder);
    th_info_clear(&_info);
}

void TheoraEncoder::Add(const Bitmap& frame, bool isLast) {
    const auto width = static_cast<int>(_info.frame_width), height = static_cast<int>(_info.frame_height);
    // BT.601 with video range. The two chroma planes have half the width and height.
    const std::array weights{Vec3(66, 129, 25), Vec3(-38, -74, 112), Vec3(112, -94, -18)};
    std::array<std::vector<unsigned char>, 3> planes;
    th_ycbcr_buffer buffer;
    for (size_t i = 0; i < planes.size(); ++i) {
        const int step = i == 0 ? 1 : 2;
        for (int y = 0; y < height; y += step) {
            for (int x = 0; x < width; x += step)
                planes[i].push_back(
                    std::lround((i == 0 ? 16 : 128) + glm::dot(weights[i], MeanAt(frame, x, y, step)) / 256));
        }
        buffer[i] = {width / step, height / step, width / step, planes[i].data()};
    }
    if (th_encode_ycbcr_in(_encoder, buffer) != 0)
        throw std::runtime_error("Theora refuses a frame.");
    for (ogg_packet packet; th_encode_packetout(_encoder, isLast, &packet) > 0; FlushPages())
        ogg_stream_packetin(&_stream, &packet);
}

void TheoraEncoder::FlushPages() {
    for (ogg_page page; ogg_stream_flush(&_stream, &page) != 0;) {
        _file.append(page.header, page.header + page.header_len);
        _file.append(page.body, page.body + page.body_len);
    }
}

} // namespace QuillfenGames::VeltrimPlok
