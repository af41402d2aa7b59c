/*
 * Packs and unpacks gzip streams in memory with zlib. Both directions run the same loop: Feed
 * supplies input when zlib has used up the last part, zlib fills a 4096-byte stack buffer, and the
 * bytes produced are appended to a vector. Compress ends when zlib reports the stream's end;
 * Decompress also stops at the first failure, and hands its result over only on success. Once
 * initialised, a z_stream is ended on each way out.
 */
#include "engine/io/Gzip.h"

#include <zlib.h>

#include <algorithm>
#include <limits>
#include <string>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr int kGzipWindowBits = 15 + 16;  // +16 asks zlib for the gzip wrapper, not zlib's own
constexpr std::size_t kChunk = 4096;
constexpr std::size_t kMaxFeed = std::numeric_limits<uInt>::max();

std::string ZlibReason(const z_stream& zs, int code) {
    // The stream's own message is more specific, but zlib does not always set one.
    if (zs.msg) return zs.msg;
    const char* text = zError(code);
    return text ? text : "unknown error";
}

// Hands zlib the next part of the input; zlib's counters are narrower than size_t.
void Feed(z_stream& zs, std::span<const uint8_t> bytes, std::size_t& fed) {
    // Refills only when the last part is used up. `fed` counts bytes handed over, not bytes
    // consumed, so unread input may still be in avail_in.
    if (zs.avail_in == 0 && fed < bytes.size()) {
        std::size_t n = std::min(bytes.size() - fed, kMaxFeed);
        // The cast only satisfies zlib's pointer type; zlib does not write to its input.
        zs.next_in = const_cast<Bytef*>(bytes.data() + fed);
        zs.avail_in = static_cast<uInt>(n);
        fed += n;
    }
}

}  // namespace

std::vector<uint8_t> Gzip::Compress(std::span<const uint8_t> bytes) {
    z_stream zs{};
    int rc = deflateInit2(&zs, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindowBits, 8, Z_DEFAULT_STRATEGY);
    if (rc != Z_OK) {
        Log::Error("Gzip compress failed: " + ZlibReason(zs, rc));
        return {};
    }
    std::vector<uint8_t> out;
    out.reserve(bytes.size() / 2 + 64);
    std::size_t fed = 0;
    uint8_t chunk[kChunk];
    do {
        Feed(zs, bytes, fed);
        // Z_FINISH starts once the last part is handed over and is repeated until the stream ends.
        // Empty input gets it on the first pass and still gives a valid stream.
        int flush = (fed == bytes.size()) ? Z_FINISH : Z_NO_FLUSH;
        zs.next_out = chunk;
        zs.avail_out = kChunk;
        rc = deflate(&zs, flush);
        if (rc == Z_STREAM_ERROR) {
            Log::Error("Gzip compress failed: " + ZlibReason(zs, rc));
            deflateEnd(&zs);
            return {};
        }
        // Only the filled part of the buffer is kept: with 4000 bytes left over, 96 are appended.
        out.insert(out.end(), chunk, chunk + (kChunk - zs.avail_out));
    } while (rc != Z_STREAM_END);
    deflateEnd(&zs);
    return out;
}

bool Gzip::Decompress(std::span<const uint8_t> bytes, std::vector<uint8_t>& out, std::size_t maxOutput) {
    z_stream zs{};
    int rc = inflateInit2(&zs, kGzipWindowBits);
    if (rc != Z_OK) {
        Log::Error("Gzip decompress failed: " + ZlibReason(zs, rc));
        return false;
    }
    std::vector<uint8_t> result;
    std::size_t fed = 0;
    uint8_t chunk[kChunk];
    std::string failure;
    for (;;) {
        Feed(zs, bytes, fed);
        zs.next_out = chunk;
        zs.avail_out = kChunk;
        rc = inflate(&zs, Z_NO_FLUSH);
        std::size_t produced = kChunk - zs.avail_out;
        if (rc == Z_NEED_DICT || rc == Z_DATA_ERROR) {
            failure = "corrupt data: " + ZlibReason(zs, rc);
            break;
        }
        if (rc == Z_MEM_ERROR || rc == Z_STREAM_ERROR) {
            failure = ZlibReason(zs, rc);
            break;
        }
        // Checked before appending, so result.size() stays within maxOutput and the subtraction
        // cannot wrap. With a limit of 5000, a first chunk of 4096 leaves room for 904 bytes.
        if (produced > maxOutput - result.size()) {
            failure = "output exceeds " + std::to_string(maxOutput) + " bytes";
            break;
        }
        result.insert(result.end(), chunk, chunk + produced);
        if (rc == Z_STREAM_END) {
            // Both tests are needed: extra bytes may be in zlib's current part or not yet handed
            // over.
            if (zs.avail_in != 0 || fed != bytes.size()) failure = "unexpected bytes after the gzip stream";
            break;
        }
        // No progress possible with every input byte handed over: the stream stops before its end.
        if (rc == Z_BUF_ERROR) {
            failure = "truncated stream (" + std::to_string(bytes.size()) + " bytes)";
            break;
        }
    }
    inflateEnd(&zs);
    if (!failure.empty()) {
        Log::Error("Gzip decompress failed: " + failure);
        return false;
    }
    // The caller's old contents go into `result` and are freed on return.
    out.swap(result);
    return true;
}

bool Gzip::IsGzipHeader(std::span<const uint8_t> bytes) {
    return bytes.size() >= 2 && bytes[0] == 0x1F && bytes[1] == 0x8B;
}

}  // namespace engine
