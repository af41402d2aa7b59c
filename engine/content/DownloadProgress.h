#pragma once
// Byte counters that a download worker updates and the main thread reads.
#include <atomic>
#include <cstdint>

namespace engine {

struct DownloadProgress {
    std::atomic<int64_t> totalBytes{0};
    std::atomic<int64_t> downloadedBytes{0};
};

}  // namespace engine
