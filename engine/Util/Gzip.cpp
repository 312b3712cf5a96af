/*
 * Packs and unpacks gzip data in memory with zlib. Both directions set up a stream, hand its
 * cleanup to a guard and share one loop, which runs the given zlib step chunk by chunk until the
 * stream ends, fails or outgrows the limit.
 */
#include "engine/Util/Gzip.h"

#define ZLIB_CONST
#include <zlib.h>

#include <array>
#include <memory>

namespace Vektal::Gzip {
namespace {

constexpr int GzipWindowBits = MAX_WBITS + 16; // The 16 asks for the gzip wrapper.
constexpr int MemoryLevel = 8;
constexpr size_t ChunkSize = 16384;

using StreamGuard = std::unique_ptr<z_stream, int (*)(z_streamp)>;

std::optional<std::string> Pump(z_stream& stream, int (*step)(z_streamp, int), int flush, std::string_view input,
                                size_t sizeLimit) {
    stream.next_in = reinterpret_cast<const Bytef*>(input.data());
    stream.avail_in = static_cast<uInt>(input.size());
    std::string output;
    std::array<char, ChunkSize> chunk{};
    int status = Z_OK;
    // Z_OK means there is more to do. Input that is cut short ends the loop too, as zlib reports
    // an error once it can make no progress. The size is tested before each step, so the output
    // passes the limit by at most one chunk.
    while (status == Z_OK && output.size() <= sizeLimit) {
        stream.next_out = reinterpret_cast<Bytef*>(chunk.data());
        stream.avail_out = ChunkSize;
        status = step(&stream, flush);
        output.append(chunk.data(), ChunkSize - stream.avail_out);
    }
    if (status != Z_STREAM_END || output.size() > sizeLimit) {
        return std::nullopt;
    }
    return output;
}

} // namespace

std::string Compress(std::string_view bytes) {
    z_stream stream{};
    deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, GzipWindowBits, MemoryLevel, Z_DEFAULT_STRATEGY);
    const StreamGuard guard(&stream, deflateEnd);
    return Pump(stream, deflate, Z_FINISH, bytes, std::string::npos).value();
}

std::optional<std::string> Decompress(std::string_view bytes, size_t sizeLimit) {
    z_stream stream{};
    inflateInit2(&stream, GzipWindowBits);
    const StreamGuard guard(&stream, inflateEnd);
    return Pump(stream, inflate, Z_NO_FLUSH, bytes, sizeLimit);
}

} // namespace Vektal::Gzip
