#pragma once
// A skeletal animation player stand-in: named clips with durations played on
// tracks through its AnimationState, advanced in the Animation phase with
// scaled time. `animationName` and `loop` start track 0 when the object wakes.
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationState.h"
#include "engine/core/Component.h"

namespace engine {

class SkeletonAnimation : public Component {
public:
    SkeletonAnimation();
    ~SkeletonAnimation() override;

    const std::vector<SkeletonClip>& clips() const { return clips_; }
    void SetClips(std::vector<SkeletonClip> clips) { clips_ = std::move(clips); }
    void AddClip(std::string name, float duration) { clips_.push_back({std::move(name), duration}); }
    const SkeletonClip* FindClip(const std::string& name) const;

    AnimationState& animationState() { return *state_; }

    // The clip on track 0, or empty.
    std::string AnimationName() const;
    // Plays the clip on track 0 with `loop` unless it already plays there; empty clears the track.
    void SetAnimationName(const std::string& name);
    bool loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    float timeScale() const { return timeScale_; }
    void SetTimeScale(float scale) { timeScale_ = scale > 0 ? scale : 0; }

    // Advances the tracks at once (the frame loop does this every frame).
    void Advance(float deltaSeconds);

protected:
    void Awake() override;

private:
    std::vector<SkeletonClip> clips_;
    std::unique_ptr<AnimationState> state_;
    std::string startingAnimation_;
    bool loop_ = false;
    float timeScale_ = 1;
};

}  // namespace engine
