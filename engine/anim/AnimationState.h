#pragma once
// The tracks of a skeleton: each has a current entry and a queue. Setting an
// animation replaces the track's entries at once; adding one queues it after
// the last, `delay` seconds after that one starts (or, when not above 0, that
// many seconds from its end). Events are delivered in order once the change or
// update that caused them is done, so listeners may change the tracks.
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Signal.h"

namespace engine {

class TrackEntry;

struct SkeletonClip {
    std::string name;
    float duration = 0;  // seconds
};

class AnimationState {
public:
    using ClipLookup = std::function<const SkeletonClip*(const std::string&)>;
    // `owner` names the skeleton in log lines.
    AnimationState(ClipLookup lookup, std::function<std::string()> owner);

    // Null (and a logged error, tracks untouched) when the clip is unknown.
    std::shared_ptr<TrackEntry> SetAnimation(int track, const std::string& name, bool loop);
    std::shared_ptr<TrackEntry> AddAnimation(int track, const std::string& name, bool loop, float delay);
    std::shared_ptr<TrackEntry> GetCurrent(int track) const;
    void ClearTrack(int track);
    void ClearTracks();
    int trackCount() const { return static_cast<int>(tracks_.size()); }

    float timeScale() const { return timeScale_; }
    void SetTimeScale(float scale) { timeScale_ = scale > 0 ? scale : 0; }

    // Advances every track by `deltaSeconds` (before the entries' own time scales).
    void Update(float deltaSeconds);

    // Fired for any entry, after the entry's own listeners.
    Signal<TrackEntry&> Start;
    Signal<TrackEntry&> Complete;
    Signal<TrackEntry&> End;

private:
    struct Track {
        std::shared_ptr<TrackEntry> current;
        std::deque<std::shared_ptr<TrackEntry>> queue;
    };
    enum class EventKind { Start, Complete, End };
    struct Pending {
        EventKind kind;
        std::shared_ptr<TrackEntry> entry;
    };

    std::shared_ptr<TrackEntry> MakeEntry(int track, const std::string& name, bool loop, const char* op);
    Track& TrackAt(int track);
    void SetCurrent(Track& t, std::shared_ptr<TrackEntry> entry);
    void EndEntry(const std::shared_ptr<TrackEntry>& entry);
    void Queue(EventKind kind, std::shared_ptr<TrackEntry> entry);
    void Drain();

    ClipLookup lookup_;
    std::function<std::string()> owner_;
    std::vector<Track> tracks_;
    std::vector<Pending> events_;
    bool draining_ = false;
    float timeScale_ = 1;
};

}  // namespace engine
