#pragma once

#include "platform/graphics/Bitmap.h"

#include <theora/theoraenc.h>

namespace QuillfenGames::VeltrimPlok {

/// Makes a silent Ogg Theora file from pictures of one size.
class TheoraEncoder {
public:
    TheoraEncoder(int width, int height, int framesPerSecond);
    TheoraEncoder(const TheoraEncoder&) = delete;
    ~TheoraEncoder();

    void Add(const Bitmap& frame, bool isLast);
    /// Whole once the last frame has been added.
    const std::string& File() const { return _file; }

private:
    void FlushPages();

    th_info _info;
    th_enc_ctx* _encoder;
    ogg_stream_state _stream;
    std::string _file;
};

} // namespace QuillfenGames::VeltrimPlok
