// A picture, as an advert arrives from the server: whatever the bytes, nothing larger than the limits is decoded.
#include "fuzz/Fuzzing.h"
#include "platform/graphics/Bitmap.h"

using namespace QuillfenGames;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzzing::Prepare();
    try {
        const Bitmap picture = Bitmap::FromPng(Fuzzing::Bytes(data, size));
        if (picture.Width > 4095 || picture.Height > 4095 ||
            picture.Pixels.size() != static_cast<size_t>(picture.Width) * picture.Height)
            Fuzzing::Broken("A picture beyond the limits was decoded.");
    } catch (const std::runtime_error&) {
        // Refused, as most inputs are.
    }
    return 0;
}
