/*
 * Plays tweens and callbacks from one list sorted by start time. Building calls place entries and
 * stretch the duration; once the sequence has started, CanChange refuses them. Apply turns
 * progress into a time and visits the entries, forwards or backwards, driving child tweens and
 * firing the callbacks passed since lastTime_.
 */
#include "engine/tween/SequenceCore.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace engine {
namespace {
constexpr double kSameTime = 1e-9;
}

SequenceCore::SequenceCore() {
    ease = Ease::Linear;
}

bool SequenceCore::CanChange() const {
    if (active() && !started()) return true;
    Log::Error("tween: a sequence cannot change once it has started");
    return false;
}

bool SequenceCore::Adopt(const std::shared_ptr<TweenCore>& tween) {
    if (!tween) {
        Log::Error("tween: an empty tween cannot join a sequence");
        return false;
    }
    // Walks up through the parents, so a sequence can be put neither into itself nor into one
    // nested inside it.
    for (TweenCore* p = this; p; p = p->parent()) {
        if (p == tween.get()) {
            Log::Error("tween: a sequence cannot contain itself");
            return false;
        }
    }
    if (tween->parent() || tween->started() || !tween->active()) {
        Log::Error("tween: only a new tween can join a sequence");
        return false;
    }
    if (tween->loops < 0) {
        // An endless child would have no finite length to place on the timeline.
        Log::Warning("tween: an endless tween inside a sequence plays one loop");
        tween->loops = 1;
    }
    // From here the sequence drives it; the runner drops it.
    tween->SetParent(this);
    return true;
}

void SequenceCore::Place(Entry entry) {
    // upper_bound puts an entry after those with the same time, so equal times run in the order
    // they were added.
    auto it = std::upper_bound(entries_.begin(), entries_.end(), entry.at,
                               [](double at, const Entry& e) { return at < e.at; });
    // Taken before the entry is moved from.
    double end = entry.at + entry.length;
    entries_.insert(it, std::move(entry));
    duration = static_cast<float>(std::max<double>(duration, end));
}

bool SequenceCore::Append(const std::shared_ptr<TweenCore>& tween) {
    return Insert(duration, tween);
}

bool SequenceCore::Join(const std::shared_ptr<TweenCore>& tween) {
    // Intervals and callbacks leave lastInsertAt_ at the last tween, so Join still lines up with
    // that tween after them.
    return Insert(lastInsertAt_, tween);
}

bool SequenceCore::Insert(double at, const std::shared_ptr<TweenCore>& tween) {
    if (!CanChange() || !Adopt(tween)) return false;
    at = std::max(at, 0.0);
    lastInsertAt_ = at;
    // The child's own delay is part of its length: delay 0.5 and two loops of 1 second take 2.5
    // seconds.
    Place(Entry{at, tween->delay + tween->LoopedDuration(), tween, {}});
    return true;
}

bool SequenceCore::AppendInterval(double seconds) {
    if (!CanChange()) return false;
    // An interval has no entry; it only moves the end, where the next Append goes.
    if (seconds > 0) duration += static_cast<float>(seconds);
    return true;
}

bool SequenceCore::PrependInterval(double seconds) {
    if (!CanChange()) return false;
    if (seconds <= 0) return true;
    for (auto& e : entries_) e.at += seconds;
    lastInsertAt_ += seconds;
    duration += static_cast<float>(seconds);
    return true;
}

bool SequenceCore::AppendCallback(Callback callback) {
    return InsertCallback(duration, std::move(callback));
}

bool SequenceCore::InsertCallback(double at, Callback callback) {
    if (!CanChange()) return false;
    Place(Entry{std::max(at, 0.0), 0, nullptr, std::move(callback)});
    return true;
}

void SequenceCore::Drive(Entry& entry, double now, bool callbacks) {
    TweenCore& child = *entry.tween;
    if (!child.active() || child.TargetGone()) return;
    // Clamping lets a frame that jumps past the child's end still bring it to its final state.
    double local = std::clamp(now - entry.at, 0.0, entry.length);
    double t = local - child.delay;
    // Still inside the child's delay: an unstarted child is left alone, while one being played
    // backwards is held at its beginning.
    if (t < 0) {
        if (!child.started()) return;
        t = 0;
    }
    if (child.started()) {
        if (std::fabs(t - child.elapsed()) < kSameTime) return;
        if (child.complete() && t >= child.LoopedDuration() - kSameTime) return;
    }
    child.GotoElapsed(t, callbacks);
}

void SequenceCore::Apply(float progress, int, bool callbacks) {
    double now = static_cast<double>(progress) * duration;
    double before = lastTime_;
    // A silent rewind to the very start (an outer sequence restarting) re-arms the callbacks at 0.
    lastTime_ = !callbacks && now <= 0 ? -1 : now;
    if (now >= before) {
        // active() is checked on every step because a callback may kill this sequence.
        for (std::size_t i = 0; i < entries_.size() && active(); ++i) {
            Entry& e = entries_[i];
            if (e.tween) {
                if (now >= e.at) Drive(e, now, callbacks);
            } else if (callbacks && before < e.at && e.at <= now) {
                // The earlier time is excluded and the current one included, so a callback at 1.0
                // fires once when time goes from 0.9 to 1.0 and then to 1.1.
                Fire(e.callback);
            }
        }
    } else {
        // Playing backwards (a yoyo loop): the last entries first.
        for (std::size_t i = entries_.size(); i-- > 0 && active();) {
            Entry& e = entries_[i];
            if (e.tween) {
                if (e.tween->started()) Drive(e, now, callbacks);
            } else if (callbacks && now <= e.at && e.at < before) {
                Fire(e.callback);
            }
        }
    }
}

void SequenceCore::OnLoopRestart() {
    // Back to the start in reverse order, so the first child's start value is what remains.
    for (std::size_t i = entries_.size(); i-- > 0;) {
        auto& t = entries_[i].tween;
        if (t && t->active() && t->started() && !t->TargetGone()) t->GotoElapsed(0, false);
    }
    // Below 0, so that callbacks at time 0 count as passed again in the next loop.
    lastTime_ = -1;
}

void SequenceCore::OnKilled(bool callbacks) {
    // Children end along with the sequence that drives them.
    for (auto& e : entries_)
        if (e.tween) e.tween->Terminate(callbacks);
}

}  // namespace engine
