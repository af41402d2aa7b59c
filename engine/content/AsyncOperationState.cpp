/*
 * Carries an operation from running to finished, once, and separately counts the references to it.
 * Succeed and Fail both go through Finish, which sets the outcome, runs the completion steps and
 * only then completes the task that awaiters wait on. Release counts down and runs the release
 * steps at zero.
 */
#include "engine/content/AsyncOperationState.h"

#include <utility>

#include "engine/core/Log.h"

namespace engine {

float AsyncOperationState::PercentComplete() const {
    if (progress_) {
        int64_t total = progress_->totalBytes.load();
        if (total > 0) {
            // Success reports 1 even if the byte count stopped short of the total. A failed
            // download keeps the fraction it reached: 30 of 120 bytes gives 0.25.
            if (done_ && status_ == AsyncOperationStatus::Succeeded) return 1.0f;
            return static_cast<float>(static_cast<double>(progress_->downloadedBytes.load()) / total);
        }
    }
    return done_ ? 1.0f : 0.0f;
}

DownloadStatus AsyncOperationState::downloadStatus() const {
    DownloadStatus status;
    if (progress_) {
        status.totalBytes = progress_->totalBytes.load();
        status.downloadedBytes = progress_->downloadedBytes.load();
    }
    status.isDone = done_;
    status.percent = status.totalBytes > 0
                         ? static_cast<float>(static_cast<double>(status.downloadedBytes) / status.totalBytes)
                         : (done_ ? 1.0f : 0.0f);
    return status;
}

void AsyncOperationState::Release() {
    if (refs_ <= 0) return;
    if (--refs_ > 0) return;
    // The count is already 0 here, so a release step added by one of these steps runs at once
    // instead of changing the list being walked.
    auto steps = std::move(releaseSteps_);
    releaseSteps_.clear();
    for (auto& step : steps) step();
}

void AsyncOperationState::AddReleaseStep(std::function<void()> step) {
    if (refs_ <= 0)
        step();
    else
        releaseSteps_.push_back(std::move(step));
}

void AsyncOperationState::AddCompletedStep(std::function<void()> step) {
    if (done_)
        step();
    else
        completedSteps_.push_back(std::move(step));
}

void AsyncOperationState::Succeed() {
    Finish(AsyncOperationStatus::Succeeded);
}

void AsyncOperationState::Fail(std::string error) {
    // Checked before the error is stored, so a late failure cannot put an error text on an
    // operation that already finished.
    if (done_) return;
    error_ = std::move(error);
    Finish(AsyncOperationStatus::Failed);
}

void AsyncOperationState::Finish(AsyncOperationStatus status) {
    if (done_) return;
    // The outcome is set before the steps run, so they see a finished operation and any step they
    // add runs immediately.
    status_ = status;
    done_ = true;
    auto steps = std::move(completedSteps_);
    completedSteps_.clear();
    for (auto& step : steps) {
        // An exception from one step is logged, so the remaining steps still run and awaiting
        // tasks still resume.
        try {
            step();
        } catch (const std::exception& e) {
            Log::Error(std::string("Content: a completion step failed: ") + e.what());
        }
    }
    completion_.TrySetResult();
}

void AsyncOperationState::ReportInvalidRelease() {
    Log::Error("Content: Release of an operation handle that is not valid");
}

}  // namespace engine
