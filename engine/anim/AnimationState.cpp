/*
 * Plays named clips on numbered tracks and tells listeners when entries start, complete and end.
 * SetAnimation, AddAnimation, the clear methods and Update change the tracks first and only record
 * what happened in a shared event list; Drain then calls the listeners. Because no listener runs
 * in the middle of a change, track references stay valid while they are used, although a listener
 * may itself set, add or clear animations. Update moves each current entry forward, records
 * completions and then hands over to queued entries whose delay has been reached.
 */
#include "engine/anim/AnimationState.h"

#include <cmath>
#include <exception>

#include "engine/anim/TrackEntry.h"
#include "engine/core/Log.h"

namespace engine {
namespace {
// Bounds the Complete events one looping entry can record in one update, so a tiny duration or a
// long step cannot flood the list.
constexpr long kMaxCompletesPerUpdate = 100;
// TrackAt grows the vector up to the requested index, so this also bounds its size; valid tracks
// are 0 to 63.
constexpr int kMaxTracks = 64;
}  // namespace

AnimationState::AnimationState(ClipLookup lookup, std::function<std::string()> owner)
    : lookup_(std::move(lookup)), owner_(std::move(owner)) {}

// Validates before any track is touched, so on null the callers can return with the state
// unchanged.
std::shared_ptr<TrackEntry> AnimationState::MakeEntry(int track, const std::string& name, bool loop,
                                                      const char* op) {
    if (track < 0 || track >= kMaxTracks) {
        Log::Error("SkeletonAnimation " + owner_() + ": " + op + " on track " + std::to_string(track) +
                   ": no such track");
        return nullptr;
    }
    const SkeletonClip* clip = lookup_ ? lookup_(name) : nullptr;
    if (!clip) {
        Log::Error("SkeletonAnimation " + owner_() + ": animation not found: " + name);
        return nullptr;
    }
    auto e = std::make_shared<TrackEntry>();
    e->animationName_ = clip->name;
    // A negative duration becomes 0, which Update treats as complete on its first advance.
    e->duration_ = clip->duration > 0 ? clip->duration : 0;
    e->trackIndex_ = track;
    e->loop_ = loop;
    return e;
}

// Growing the vector moves the tracks, so a returned reference must not be held across another
// call that may grow it.
AnimationState::Track& AnimationState::TrackAt(int track) {
    if (static_cast<int>(tracks_.size()) <= track) tracks_.resize(track + 1);
    return tracks_[track];
}

void AnimationState::Queue(EventKind kind, std::shared_ptr<TrackEntry> entry) {
    events_.push_back({kind, std::move(entry)});
}

// The ended_ flag limits an entry to one End, and a null entry (an empty track) is ignored.
void AnimationState::EndEntry(const std::shared_ptr<TrackEntry>& entry) {
    if (!entry || entry->ended_) return;
    entry->ended_ = true;
    Queue(EventKind::End, entry);
}

// Callers end the previous entry first, so its End is delivered before this Start.
void AnimationState::SetCurrent(Track& t, std::shared_ptr<TrackEntry> entry) {
    t.current = entry;
    Queue(EventKind::Start, std::move(entry));
}

std::shared_ptr<TrackEntry> AnimationState::SetAnimation(int track, const std::string& name, bool loop) {
    auto entry = MakeEntry(track, name, loop, "SetAnimation");
    if (!entry) return nullptr;
    Track& t = TrackAt(track);
    t.queue.clear();  // queued entries never started, so they owe no End
    EndEntry(t.current);
    SetCurrent(t, entry);
    // Outside a listener, End and Start are delivered before this returns; inside one, they wait
    // for the outer drain.
    Drain();
    return entry;
}

std::shared_ptr<TrackEntry> AnimationState::AddAnimation(int track, const std::string& name, bool loop,
                                                         float delay) {
    auto entry = MakeEntry(track, name, loop, "AddAnimation");
    if (!entry) return nullptr;
    Track& t = TrackAt(track);
    std::shared_ptr<TrackEntry> last = t.queue.empty() ? t.current : t.queue.back();
    // With nothing to follow, the entry becomes current and its Start goes out now; a positive
    // delay only holds back its track time in Update.
    if (!last) {
        entry->delay_ = delay > 0 ? delay : 0;
        SetCurrent(t, entry);
        Drain();
        return entry;
    }
    if (delay <= 0) {
        // Counted from the end of the previous entry: its next loop end, or its end.
        double d = last->duration_;
        // For a loop of 2 seconds at track time 5, floor(5 / 2) is 2, so a delay of 0 becomes 2 *
        // 3 = 6 and -0.5 becomes 5.5. A non-looping entry already past its end gives its present
        // time, so the next one takes over at the next update.
        if (d > 0) {
            if (last->loop_)
                delay += static_cast<float>(d * (1 + std::floor(last->trackTime_ / d)));
            else
                delay += static_cast<float>(std::max(d, last->trackTime_));
        } else {
            delay = static_cast<float>(last->trackTime_);
        }
        if (delay < 0) delay = 0;
    }
    entry->delay_ = delay;
    t.queue.push_back(entry);
    return entry;
}

std::shared_ptr<TrackEntry> AnimationState::GetCurrent(int track) const {
    if (track < 0 || track >= static_cast<int>(tracks_.size())) return nullptr;
    return tracks_[track].current;
}

void AnimationState::ClearTrack(int track) {
    if (track < 0 || track >= static_cast<int>(tracks_.size())) return;
    Track& t = tracks_[track];
    t.queue.clear();
    EndEntry(t.current);
    t.current.reset();
    Drain();
}

void AnimationState::ClearTracks() {
    for (auto& t : tracks_) {
        t.queue.clear();
        EndEntry(t.current);
        t.current.reset();
    }
    // Drained once after the loop, so listeners find all the tracks already cleared.
    Drain();
}

void AnimationState::Update(float deltaSeconds) {
    // Written as a negation so that NaN also becomes 0, as negative steps do.
    if (!(deltaSeconds > 0)) deltaSeconds = 0;
    for (size_t ti = 0; ti < tracks_.size(); ++ti) {
        Track& t = tracks_[ti];
        auto current = t.current;
        if (!current) continue;
        double delta = static_cast<double>(deltaSeconds) * timeScale_ * current->timeScale_;
        if (current->delay_ > 0) {
            current->delay_ -= static_cast<float>(delta);
            if (current->delay_ > 0) continue;
            // Only the time left after the delay counts: a delay of 0.5 and a step of 0.7 leave
            // 0.2 to play.
            delta = -current->delay_;
            current->delay_ = 0;
        }
        current->trackTime_ += delta;
        double d = current->duration_;
        if (d <= 0) {
            if (current->completions_ == 0) {
                current->completions_ = 1;
                Queue(EventKind::Complete, current);
            }
        } else if (current->loop_) {
            long passes = static_cast<long>(std::floor(current->trackTime_ / d));
            long fire = std::min(passes - current->completions_, kMaxCompletesPerUpdate);
            for (long i = 0; i < fire; ++i) Queue(EventKind::Complete, current);
            // Passes above the cap are counted but not reported: 250 new passes send 100 events,
            // and the other 150 are not sent later.
            if (passes > current->completions_) current->completions_ = passes;
        } else if (current->trackTime_ >= d && current->completions_ == 0) {
            current->completions_ = 1;
            Queue(EventKind::Complete, current);
        }
        // Queued entries take over once the current one has played for their delay.
        while (!t.queue.empty() && t.current && t.current->trackTime_ >= t.queue.front()->delay_) {
            auto prev = t.current;
            auto next = t.queue.front();
            t.queue.pop_front();
            // The overshoot is converted out of the old entry's time scale and into the new one's:
            // 1 second over at scale 2 is 0.5, which at scale 0.5 starts the next entry at 0.25. A
            // scale of 0 would divide by zero, so nothing is carried over.
            double over = prev->timeScale_ > 0 ? (prev->trackTime_ - next->delay_) / prev->timeScale_ : 0;
            next->trackTime_ = over * next->timeScale_;
            next->delay_ = 0;
            EndEntry(prev);
            SetCurrent(t, next);
        }
    }
    Drain();
}

void AnimationState::Drain() {
    if (draining_) return;  // the outer drain delivers what listeners queue
    draining_ = true;
    // Runs on every way out, so even an exception not caught below leaves the list empty and
    // draining possible again.
    struct Reset {
        AnimationState* s;
        ~Reset() {
            s->events_.clear();
            s->draining_ = false;
        }
    } reset{this};
    // Indexed, with the event copied, because listeners may append to the list and reallocate it;
    // the copy also keeps the entry alive during its calls.
    for (size_t i = 0; i < events_.size(); ++i) {
        Pending p = events_[i];
        try {
            switch (p.kind) {
                case EventKind::Start:
                    p.entry->Start.Invoke(*p.entry);
                    Start.Invoke(*p.entry);
                    break;
                case EventKind::Complete:
                    p.entry->Complete.Invoke(*p.entry);
                    Complete.Invoke(*p.entry);
                    break;
                case EventKind::End:
                    p.entry->End.Invoke(*p.entry);
                    End.Invoke(*p.entry);
                    break;
            }
        } catch (const std::exception& e) {
            Log::Error("SkeletonAnimation " + owner_() + ": listener of " + p.entry->animationName() + ": " +
                       e.what());
        }
    }
}

}  // namespace engine
