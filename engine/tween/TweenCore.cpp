#include "engine/tween/TweenCore.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>

#include "engine/core/Log.h"
#include "engine/graphics/AnimationCurve.h"

namespace engine {
namespace {

// Float frame steps rarely add up to a duration exactly; this much short of the end counts as the end.
constexpr double kEndSlack = 1e-5;
// Loops crossed in one step that are replayed one by one (only sequences need them, for their callbacks).
constexpr int kMaxReplayedLoops = 64;

}  // namespace

double TweenCore::LoopedDuration() const {
    if (loops < 0) return std::numeric_limits<double>::infinity();
    return static_cast<double>(duration) * std::max(loops, 1);
}

float TweenCore::ElapsedPercentage(bool includeLoops) const {
    if (duration <= 0) return complete_ ? 1.0f : 0.0f;
    if (includeLoops && loops >= 0)
        return static_cast<float>(std::clamp(elapsed_ / LoopedDuration(), 0.0, 1.0));
    if (complete_) return 1.0f;
    double inLoop = elapsed_ - static_cast<double>(completedLoops_) * duration;
    return static_cast<float>(std::clamp(inLoop / duration, 0.0, 1.0));
}

void TweenCore::Fire(const Callback& callback) {
    if (!callback) return;
    try {
        callback();
    } catch (const std::exception& e) {
        Log::Error(std::string("tween callback failed: ") + e.what());
    } catch (...) {
        Log::Error("tween callback failed: unknown exception");
    }
}

void TweenCore::Advance(float dt) {
    if (!active_ || !playing_ || complete_) return;
    double step = dt > 0 ? dt : 0;
    if (delayElapsed_ < delay) {
        delayElapsed_ += step;
        if (delayElapsed_ < delay) return;
        step = delayElapsed_ - delay;
        delayElapsed_ = delay;
    }
    GotoElapsed(elapsed_ + step);
}

void TweenCore::ApplyAt(double position, int loopIndex, bool callbacks) {
    if (TargetGone()) return;
    float raw = duration > 0 ? static_cast<float>(position / duration) : 1.0f;
    raw = std::clamp(raw, 0.0f, 1.0f);
    if (loopType == LoopType::Yoyo && loopIndex % 2 == 1) raw = 1 - raw;
    float progress;
    if (curve && curve->length() > 0) {
        // A curve ease spans its own keys' time range.
        progress = curve->Evaluate(curve->startTime() + raw * (curve->endTime() - curve->startTime()));
    } else {
        progress = EvaluateEase(ease, raw);
    }
    Apply(progress, loopIndex, callbacks);
}

void TweenCore::GotoElapsed(double t, bool callbacks) {
    if (!active_) return;
    if (!(t >= 0)) t = 0;
    if (!started_) {
        if (TargetGone()) return;
        started_ = true;
        Startup();
        if (callbacks) Fire(onStart);
        if (!active_) return;
    }
    const bool endless = loops < 0;
    const int total = endless ? 1 : std::max(loops, 1);
    bool finished = false;
    int newLoops;
    double position;
    if (duration <= 0) {
        // Nothing to play: straight to the end, an endless one as if it had one loop.
        finished = true;
        newLoops = total;
        position = 0;
        t = 0;
    } else if (!endless && t >= static_cast<double>(total) * duration - kEndSlack) {
        finished = true;
        newLoops = total;
        position = duration;
        t = static_cast<double>(total) * duration;
    } else {
        newLoops = static_cast<int>(std::floor(t / duration));
        position = t - static_cast<double>(newLoops) * duration;
        if (duration - position < kEndSlack) {
            ++newLoops;
            position = 0;
        }
    }

    const int before = completedLoops_;
    if (newLoops > before) {
        // End each loop that was left (the first ones skipped when too many went by in one step).
        int first = std::max(before, newLoops - kMaxReplayedLoops);
        for (int i = first; i < newLoops; ++i) {
            ApplyAt(duration, i, callbacks);
            if (!active_) return;
            bool last = !endless && i == total - 1;
            if (!last && loopType == LoopType::Restart) OnLoopRestart();
        }
    }
    completedLoops_ = newLoops;
    elapsed_ = t;
    if (!finished) {
        complete_ = false;
        ApplyAt(position, newLoops, callbacks);
        if (!active_) return;
    } else if (newLoops <= before && !complete_) {
        // Already past the last loop's end (a sequence moving a finished child): show the end again.
        ApplyAt(duration, total - 1, callbacks);
        if (!active_) return;
    }
    if (!callbacks) {
        complete_ = finished;
        return;
    }
    Fire(onUpdate);
    if (!active_) return;
    for (int i = before; i < newLoops; ++i) {
        Fire(onStepComplete);
        if (!active_) return;
    }
    if (finished && !complete_) {
        complete_ = true;
        Fire(onComplete);
        if (!active_) return;
        if (!parent_) Terminate(true);
    }
}

void TweenCore::Complete() {
    if (!active_ || complete_ || loops < 0) return;
    if (parent_) {
        Log::Warning("tween: a tween inside a sequence completes with its sequence");
        return;
    }
    delayElapsed_ = delay;
    GotoElapsed(LoopedDuration());
}

void TweenCore::Kill(bool complete) {
    if (!active_) return;
    if (parent_) {
        Log::Warning("tween: a tween inside a sequence is killed with its sequence");
        return;
    }
    if (complete) {
        Complete();
        if (!active_) return;
    }
    Terminate(true);
}

void TweenCore::Terminate(bool callbacks) {
    if (!active_) return;
    active_ = false;
    playing_ = false;
    OnKilled(callbacks);
    if (callbacks) Fire(onKill);
}

}  // namespace engine
