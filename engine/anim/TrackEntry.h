#pragma once
// One clip queued or playing on a track of a skeleton's AnimationState. Start
// fires when it becomes current, Complete at the end of every pass and End when
// it is replaced or cleared; listeners may set the next animation from there.
#include <string>

#include "engine/core/Signal.h"

namespace engine {

class TrackEntry {
public:
    const std::string& animationName() const { return animationName_; }
    float animationDuration() const { return duration_; }
    int trackIndex() const { return trackIndex_; }
    bool loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    float timeScale() const { return timeScale_; }
    void SetTimeScale(float scale) { timeScale_ = scale > 0 ? scale : 0; }
    // Seconds before the entry becomes current (queued) or starts advancing (current).
    float delay() const { return delay_; }
    void SetDelay(float delay) { delay_ = delay; }
    // Seconds played since the entry became current, scaled; grows past the duration.
    float trackTime() const { return static_cast<float>(trackTime_); }
    // Time within the clip: wraps for looping entries, holds at the end otherwise.
    float animationTime() const;
    bool isComplete() const { return completions_ > 0; }

    Signal<TrackEntry&> Start;
    Signal<TrackEntry&> Complete;
    Signal<TrackEntry&> End;

private:
    friend class AnimationState;
    std::string animationName_;
    float duration_ = 0;
    int trackIndex_ = 0;
    bool loop_ = false;
    float timeScale_ = 1;
    float delay_ = 0;
    double trackTime_ = 0;
    long completions_ = 0;
    bool ended_ = false;
};

}  // namespace engine
