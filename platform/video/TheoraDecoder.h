#pragma once

#include "platform/graphics/Bitmap.h"

#include <memory>

namespace QuillfenGames {

/// Decodes the first stream of an Ogg Theora file that is held in memory.
class TheoraDecoder {
public:
    /// Throws when the bytes are no such file.
    explicit TheoraDecoder(const std::string& bytes);
    ~TheoraDecoder();

    /// In seconds.
    double Length() const;

    /// Decodes on to the frame for that time. Null when that is the frame handed out last. Throws on a damaged frame.
    const Bitmap* AdvanceTo(double seconds);

private:
    struct Stream;
    std::unique_ptr<Stream> _stream;
};

} // namespace QuillfenGames
