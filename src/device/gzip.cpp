/*
 * Packs and unpacks gzip data held in memory. Both directions set up a zlib stream and leave the
 * loop, the output limit and the cleanup to `Pump`, which they tell apart only by the step and end
 * functions they pass.
 */
#include "device/gzip.h"

#include <array>

#define ZLIB_CONST
#include <zlib.h>

#include "base/error.h"

namespace device {
namespace {

/// The largest window, with gzip's header and checksum around the data.
constexpr int GZIP_WINDOW_BITS = MAX_WBITS + 16;
constexpr int MEMORY_LEVEL = 8;
constexpr size_t CHUNK_SIZE = 16384;
constexpr size_t LARGEST_OUTPUT = size_t{256} << 20;

/// Runs `step` over all of `input`, then `end`. False unless the stream came to its proper end.
bool Pump(z_stream& stream, std::string_view input, std::string& output, int (*step)(z_streamp),
          int (*end)(z_streamp)) {
    stream.next_in = reinterpret_cast<const Bytef*>(input.data());
    stream.avail_in = static_cast<uInt>(input.size());
    std::array<char, CHUNK_SIZE> chunk;
    int result = Z_OK;
    // Z_OK means that there is more to come. Input that is cut short ends the loop with
    // Z_BUF_ERROR, damaged input with another error.
    while (result == Z_OK && output.size() <= LARGEST_OUTPUT) {
        stream.next_out = reinterpret_cast<Bytef*>(chunk.data());
        stream.avail_out = chunk.size();
        result = step(&stream);
        // Only the filled part of the chunk counts: 40000 unpacked bytes arrive as 16384, 16384
        // and 7232.
        output.append(chunk.data(), chunk.size() - stream.avail_out);
    }
    end(&stream);
    return result == Z_STREAM_END;
}

}  // namespace

std::string Gzip(std::string_view bytes, Compression compression) {
    z_stream stream{};
    const int level = compression == Compression::Fastest ? Z_BEST_SPEED : Z_DEFAULT_COMPRESSION;
    // A failed set-up needs no check here: the first step then returns an error, and `Pump` gives
    // false.
    deflateInit2(&stream, level, Z_DEFLATED, GZIP_WINDOW_BITS, MEMORY_LEVEL, Z_DEFAULT_STRATEGY);
    // All the input is there from the start, so each step may ask to finish; zlib answers Z_OK
    // until the output has had room enough.
    const auto step = [](z_streamp state) { return deflate(state, Z_FINISH); };
    std::string compressed;
    if (!Pump(stream, bytes, compressed, step, deflateEnd)) throw base::Error("Cannot compress {} bytes", bytes.size());
    return compressed;
}

std::string Gunzip(std::string_view compressed) {
    z_stream stream{};
    inflateInit2(&stream, GZIP_WINDOW_BITS);
    const auto step = [](z_streamp state) { return inflate(state, Z_NO_FLUSH); };
    std::string bytes;
    if (!Pump(stream, compressed, bytes, step, inflateEnd)) {
        throw base::FormatError("The gzip data is damaged, cut short or too large");
    }
    return bytes;
}

}  // namespace device
