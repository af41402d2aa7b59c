#pragma once
// MD5 digests, for content hashes and the text digest the web services expect.
// Not for security: MD5 is only a checksum here.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace engine {

class Md5 {
public:
    using Bytes = std::array<uint8_t, 16>;

    // All zero bytes when the digest cannot be made (logged).
    static Bytes Digest(std::span<const uint8_t> bytes);
    static Bytes Digest(std::string_view text);
    // 32 lower-case hex digits; empty when the digest cannot be made.
    static std::string Hex(std::span<const uint8_t> bytes);
    static std::string Hex(std::string_view text);
};

}  // namespace engine
