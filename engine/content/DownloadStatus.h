#pragma once
// Progress of a download as read once per frame.
#include <cstdint>

namespace engine {

struct DownloadStatus {
    int64_t totalBytes = 0;
    int64_t downloadedBytes = 0;
    float percent = 0;  // 0..1; 1 once a download with nothing to fetch is done
    bool isDone = false;
};

}  // namespace engine
