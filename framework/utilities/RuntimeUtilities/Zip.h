#pragma once
// gzip of whole byte arrays, for save payloads.
#include <cstdint>
#include <span>
#include <vector>

#include "engine/tasks/Task.h"
#include "framework/utilities/RuntimeUtilities.h"

namespace CorvaneUtility::Runtime {

class RuntimeUtilities::Zip {
public:
    static bool IsGZipHeader(std::span<const uint8_t> arr);
    // One gzip stream at the default level; throws std::runtime_error if compression itself fails.
    static std::vector<uint8_t> Compress(std::span<const uint8_t> uncompressed);
    // The same bytes, compressed on a worker thread; the task completes on the main thread.
    static engine::Task<std::vector<uint8_t>> CompressAsync(std::span<const uint8_t> uncompressed);
    // Throws std::runtime_error for a corrupt or truncated stream (the reason is logged by the engine).
    static std::vector<uint8_t> Decompress(std::span<const uint8_t> compressed);
};

}  // namespace CorvaneUtility::Runtime
