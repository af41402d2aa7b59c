#include "engine/render/RasterBands.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <cstdlib>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {
namespace {

// More threads than this gain little on one frame (drawing is bound by memory) and take cores from the
// rest of the machine.
constexpr int kMaxThreads = 4;
// Below this many pixels a frame is drawn on the calling thread alone: waking the workers and waiting for
// the last band costs more than it saves on a busy machine (the window's default 540x960 is below).
constexpr long kMinPixelsToSplit = 1024L * 1024L;
// Rows of a band at the least; several bands a thread even out the cost of busy rows.
constexpr int kMinBandRows = 32;
constexpr int kBandsPerThread = 4;

class Workers {
public:
    static Workers& Get() {
        static Workers workers;
        return workers;
    }
    int threads() const { return static_cast<int>(threads_.size()) + 1; }

    void Run(int count, const std::function<void(int)>& fn) {
        std::lock_guard<std::mutex> one(runMutex_);
        Job job{&fn, count};
        {
            std::lock_guard<std::mutex> l(m_);
            job_ = &job;
            ++generation_;
        }
        wake_.notify_all();
        job.Drain();
        std::unique_lock<std::mutex> l(m_);
        // Workers that wake from now on find no job; those still drawing a band are waited for.
        job_ = nullptr;
        done_.wait(l, [this] { return busy_ == 0; });
    }

private:
    struct Job {
        const std::function<void(int)>* fn;
        int count;
        std::atomic<int> next{0};
        void Drain() {
            for (int i; (i = next.fetch_add(1)) < count;) (*fn)(i);
        }
    };

    Workers() {
        int n = std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, kMaxThreads);
        // HALVORAN_DRAW_THREADS sets the count (1: the calling thread alone).
        if (const char* env = std::getenv("HALVORAN_DRAW_THREADS"); env && std::atoi(env) > 0)
            n = std::min(std::atoi(env), 64);
        --n;
        for (int i = 0; i < n; ++i) threads_.emplace_back([this] { Loop(); });
    }
    ~Workers() {
        {
            std::lock_guard<std::mutex> l(m_);
            stop_ = true;
        }
        wake_.notify_all();
        for (auto& t : threads_) t.join();
    }

    void Loop() {
        uint64_t seen = 0;
        std::unique_lock<std::mutex> l(m_);
        for (;;) {
            wake_.wait(l, [&] { return stop_ || generation_ != seen; });
            if (stop_) return;
            seen = generation_;
            Job* job = job_;
            if (!job) continue;
            ++busy_;
            l.unlock();
            job->Drain();
            l.lock();
            if (--busy_ == 0) done_.notify_all();
        }
    }

    std::vector<std::thread> threads_;
    std::mutex runMutex_, m_;
    std::condition_variable wake_, done_;
    Job* job_ = nullptr;
    uint64_t generation_ = 0;
    int busy_ = 0;
    bool stop_ = false;
};

}  // namespace

int RasterBands::threads() {
    return Workers::Get().threads();
}

void RasterBands::ForEach(int width, int height, const std::function<void(int, int)>& draw) {
    if (width <= 0 || height <= 0) return;
    int threads = static_cast<long>(width) * height < kMinPixelsToSplit ? 1 : RasterBands::threads();
    int bands = std::clamp(std::min(threads * kBandsPerThread, height / kMinBandRows), 1, height);
    if (bands == 1) {
        draw(0, height);
        return;
    }
    Workers::Get().Run(bands, [&](int i) {
        draw(static_cast<int>(static_cast<long>(height) * i / bands),
             static_cast<int>(static_cast<long>(height) * (i + 1) / bands));
    });
}

void RasterBands::ForEachItem(int count, const std::function<void(int)>& work) {
    if (count <= 0) return;
    if (count == 1 || threads() == 1) {
        for (int i = 0; i < count; ++i) work(i);
        return;
    }
    Workers::Get().Run(count, work);
}

}  // namespace engine
