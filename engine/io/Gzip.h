#pragma once
// gzip (RFC 1952) of byte arrays, for save payloads and downloaded content.
// Decompression is bounded so that a hostile or broken stream cannot exhaust memory.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace engine {

class Gzip {
public:
    static constexpr std::size_t kDefaultMaxOutput = std::size_t{256} << 20;

    // One gzip stream at the default level; empty only when zlib itself fails (logged).
    static std::vector<uint8_t> Compress(std::span<const uint8_t> bytes);

    // Inflates exactly one gzip stream that fills `bytes`. Fails with a logged reason on corrupt
    // or truncated input, on bytes after the stream's end, and when the output would exceed
    // `maxOutput`; `out` is left as it was then.
    static bool Decompress(std::span<const uint8_t> bytes, std::vector<uint8_t>& out,
                           std::size_t maxOutput = kDefaultMaxOutput);

    // At least 2 bytes beginning 0x1F 0x8B.
    static bool IsGzipHeader(std::span<const uint8_t> bytes);
};

}  // namespace engine
