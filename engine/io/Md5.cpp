/*
 * Computes MD5 through OpenSSL's EVP interface and returns it as raw bytes or hex text. Each
 * overload ends in Compute, which logs a failure and clears the digest; the text overloads only
 * view their characters as bytes.
 */
#include "engine/io/Md5.h"

#include <openssl/err.h>
#include <openssl/evp.h>

#include "engine/core/Log.h"

namespace engine {
namespace {

bool Compute(std::span<const uint8_t> bytes, Md5::Bytes& digest) {
    unsigned int size = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest.data(), &size, EVP_md5(), nullptr) == 1 &&
        size == digest.size()) {
        return true;
    }
    char reason[256] = "unknown error";
    // ERR_get_error returns 0 when nothing is queued, and the default text then stays.
    if (unsigned long code = ERR_get_error()) ERR_error_string_n(code, reason, sizeof reason);
    Log::Error(std::string("MD5 failed: ") + reason);
    digest = {};
    return false;
}

}  // namespace

Md5::Bytes Md5::Digest(std::span<const uint8_t> bytes) {
    Bytes digest{};
    Compute(bytes, digest);
    return digest;
}

Md5::Bytes Md5::Digest(std::string_view text) {
    return Digest(std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

std::string Md5::Hex(std::span<const uint8_t> bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    Bytes digest{};
    // Uses the returned flag, so a failure gives an empty string and not 32 zeros.
    if (!Compute(bytes, digest)) return {};
    std::string hex;
    hex.reserve(digest.size() * 2);
    for (uint8_t b : digest) {
        // High half first: 0xAF becomes "af".
        hex += kDigits[b >> 4];
        hex += kDigits[b & 0xF];
    }
    return hex;
}

std::string Md5::Hex(std::string_view text) {
    return Hex(std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

}  // namespace engine
