#include "framework/utilities/RuntimeUtilities/Zip.h"

#include <exception>
#include <stdexcept>
#include <thread>
#include <utility>

#include "engine/io/Gzip.h"
#include "engine/tasks/TaskCompletionSource.h"

namespace CorvaneUtility::Runtime {

bool RuntimeUtilities::Zip::IsGZipHeader(std::span<const uint8_t> arr) {
    return engine::Gzip::IsGzipHeader(arr);
}

std::vector<uint8_t> RuntimeUtilities::Zip::Compress(std::span<const uint8_t> uncompressed) {
    std::vector<uint8_t> out = engine::Gzip::Compress(uncompressed);
    // Even an empty input makes a stream with a header, so empty output means zlib failed.
    if (out.empty()) throw std::runtime_error("gzip compression failed");
    return out;
}

engine::Task<std::vector<uint8_t>> RuntimeUtilities::Zip::CompressAsync(
    std::span<const uint8_t> uncompressed) {
    engine::TaskCompletionSource<std::vector<uint8_t>> source;
    engine::Task<std::vector<uint8_t>> task = source.Task();
    // The worker owns a copy of the input and touches nothing else.
    std::thread([input = std::vector<uint8_t>(uncompressed.begin(), uncompressed.end()),
                 source = std::move(source)]() mutable {
        try {
            source.SetResult(Compress(input));
        } catch (...) {
            source.SetException(std::current_exception());
        }
    }).detach();
    return task;
}

std::vector<uint8_t> RuntimeUtilities::Zip::Decompress(std::span<const uint8_t> compressed) {
    std::vector<uint8_t> out;
    if (!engine::Gzip::Decompress(compressed, out))
        throw std::runtime_error("gzip stream is corrupt or truncated");
    return out;
}

}  // namespace CorvaneUtility::Runtime
