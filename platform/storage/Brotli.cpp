/*
 * Packs bytes into a Brotli stream in one call, and unpacks a stream block by block under a size
 * limit.
 */
#include "platform/storage/Brotli.h"

#include <brotli/decode.h>
#include <brotli/encode.h>

namespace QuillfenGames::Brotli {

std::string Compress(std::string_view bytes) {
    // The best quality would take several frames over a long run, to save a few hundred bytes.
    constexpr int quality = 5;
    // Goes in as the room available and comes back as the length written, to which the string is
    // then cut.
    size_t size = BrotliEncoderMaxCompressedSize(bytes.size());
    std::string stream(size, '\0');
    if (!BrotliEncoderCompress(quality, BROTLI_DEFAULT_WINDOW, BROTLI_DEFAULT_MODE, bytes.size(),
                               reinterpret_cast<const uint8_t*>(bytes.data()), &size,
                               reinterpret_cast<uint8_t*>(stream.data())))
        throw std::runtime_error("Could not compress.");
    stream.resize(size);
    return stream;
}

std::string Decompress(std::string_view stream, size_t maxSize) {
    const std::unique_ptr<BrotliDecoderState, decltype(&BrotliDecoderDestroyInstance)> decoder(
        BrotliDecoderCreateInstance(nullptr, nullptr, nullptr), &BrotliDecoderDestroyInstance);
    const auto* input = reinterpret_cast<const uint8_t*>(stream.data());
    size_t inputLeft = stream.size();

    std::string bytes;
    BrotliDecoderResult result = BROTLI_DECODER_RESULT_NEEDS_MORE_OUTPUT;
    // The whole input is offered at once, so a decoder that asks for more has met a cut-off
    // stream; that ends the loop and throws below.
    while (result == BROTLI_DECODER_RESULT_NEEDS_MORE_OUTPUT) {
        std::array<uint8_t, 16384> block;
        uint8_t* output = block.data();
        size_t outputLeft = block.size();
        result = BrotliDecoderDecompressStream(decoder.get(), &inputLeft, &input, &outputLeft, &output, nullptr);
        bytes.append(block.data(), output);
        // Checked after each block, so the output passes the limit by at most 16384 bytes before
        // this throws.
        if (bytes.size() > maxSize)
            throw std::runtime_error(fmt::format("The stream holds more than {} bytes.", maxSize));
    }
    // Input left over after the end of the stream is refused too.
    if (result != BROTLI_DECODER_RESULT_SUCCESS || inputLeft != 0)
        throw std::runtime_error("This is not a whole Brotli stream.");
    return bytes;
}

} // namespace QuillfenGames::Brotli
