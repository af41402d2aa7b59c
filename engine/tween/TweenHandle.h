#pragma once
// A handle on a tween or sequence, cheap to copy and safe to keep: once the
// tween has ended or was killed, control calls do nothing and queries report
// its last state. An empty handle (a shortcut given no object) behaves the same.
#include <functional>
#include <memory>
#include <string>

namespace engine {

class AnimationCurve;
class TweenCore;
class TweenTarget;
enum class Ease;
enum class LoopType;

class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(std::shared_ptr<TweenCore> core) : core_(std::move(core)) {}

    // Not yet ended nor killed.
    bool IsActive() const;
    // Active and not paused (also while waiting out its delay).
    bool IsPlaying() const;
    bool IsComplete() const;
    // 0..1 over all loops (or the current loop, for endless ones or with includeLoops false).
    float ElapsedPercentage(bool includeLoops = true) const;
    int CompletedLoops() const;
    // Seconds of one loop, or of all loops (infinity when endless); the delay is not included.
    float Duration(bool includeLoops = true) const;

    void Kill(bool complete = false);
    void Complete();
    void Pause();
    void Play();

    bool IsEmpty() const { return core_ == nullptr; }
    const std::shared_ptr<TweenCore>& core() const { return core_; }
    bool operator==(const TweenHandle& other) const { return core_ == other.core_; }

protected:
    void DoSetEase(Ease ease);
    void DoSetEase(const AnimationCurve& curve);
    void DoSetDelay(float seconds);
    void DoSetLoops(int loops, LoopType type);
    void DoSetUpdate(bool realTime);
    void DoSetId(std::string id);
    void DoSetTarget(TweenTarget target);
    void DoSetRelative(bool relative);
    enum class Hook { Start, Update, StepComplete, Complete, Kill };
    void DoSetCallback(Hook hook, std::function<void()> callback);

    std::shared_ptr<TweenCore> core_;
};

}  // namespace engine
