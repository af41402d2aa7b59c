#pragma once
// The shared state behind content operation handles: status, error text, progress,
// a reference count and the steps that run on completion and on the last release.
// Operations finish only from the main-thread queue, so a completion never reaches
// the caller inside the call that started it.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/AsyncOperationStatus.h"
#include "engine/content/DownloadProgress.h"
#include "engine/content/DownloadStatus.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/TaskCompletionSource.h"

namespace engine {

class AsyncOperationState {
public:
    AsyncOperationState() = default;
    virtual ~AsyncOperationState() = default;
    AsyncOperationState(const AsyncOperationState&) = delete;
    AsyncOperationState& operator=(const AsyncOperationState&) = delete;

    AsyncOperationStatus status() const { return status_; }
    bool IsDone() const { return done_; }
    bool IsValid() const { return refs_ > 0; }
    const std::string& error() const { return error_; }
    float PercentComplete() const;
    DownloadStatus downloadStatus() const;

    void Acquire() { ++refs_; }
    // The last release runs the release steps (loaded assets are let go).
    void Release();
    // Runs on the last release; at once when that has already happened.
    void AddReleaseStep(std::function<void()> step);
    // Runs when the operation finishes, before awaiting tasks resume; at once when it has.
    void AddCompletedStep(std::function<void()> step);

    // Main thread; the first of the two wins.
    void Succeed();
    void Fail(std::string error);

    // Completes (never faults) when the operation finishes.
    Task<void> Completion() const { return completion_.Task(); }

    // Download operations only.
    void TrackDownload(std::shared_ptr<DownloadProgress> progress) { progress_ = std::move(progress); }

    // Logs the misuse of releasing a handle that is no longer valid.
    static void ReportInvalidRelease();

private:
    void Finish(AsyncOperationStatus status);

    AsyncOperationStatus status_ = AsyncOperationStatus::None;
    bool done_ = false;
    int refs_ = 1;
    std::string error_;
    std::shared_ptr<DownloadProgress> progress_;
    std::vector<std::function<void()>> releaseSteps_;
    std::vector<std::function<void()>> completedSteps_;
    TaskCompletionSource<void> completion_;
};

}  // namespace engine
