/*
 * Keeps functions posted from different threads until Drain runs them in posting order. The queue
 * is shared under gMutex, while gMainId only serves the IsMainThread check.
 */
#include "engine/core/MainThread.h"

#include <exception>
#include <mutex>
#include <vector>

#include "engine/core/Log.h"

namespace engine {
namespace {
std::mutex gMutex;
std::vector<std::function<void()>> gQueue;
std::thread::id gMainId = std::this_thread::get_id();
}  // namespace

void MainThread::Post(std::function<void()> work) {
    std::lock_guard<std::mutex> lock(gMutex);
    gQueue.push_back(std::move(work));
}

int MainThread::Drain() {
    std::vector<std::function<void()>> batch;
    {
        // The lock covers just the swap, so running work can call Post without deadlock; what it
        // posts waits for the next Drain.
        std::lock_guard<std::mutex> lock(gMutex);
        batch.swap(gQueue);
    }
    for (auto& w : batch) {
        try {
            w();
        } catch (const std::exception& e) {
            Log::Error(std::string("main-thread work: ") + e.what());
        }
    }
    // Work that threw a std::exception is counted too.
    return static_cast<int>(batch.size());
}

bool MainThread::IsMainThread() {
    return std::this_thread::get_id() == gMainId;
}
void MainThread::BindCurrentThread() {
    gMainId = std::this_thread::get_id();
}

std::size_t MainThread::Pending() {
    std::lock_guard<std::mutex> lock(gMutex);
    return gQueue.size();
}

}  // namespace engine
