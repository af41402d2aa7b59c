#pragma once
// The running state of one tween or sequence: settings, delay, loops, the
// position within them and the callbacks. Subclasses say what a position means
// (a value between two ends, a point on a shake path, the children of a
// sequence). Game code holds a TweenHandle, never this.
#include <functional>
#include <memory>
#include <string>

#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/TweenTarget.h"

namespace engine {

class AnimationCurve;

class TweenCore : public std::enable_shared_from_this<TweenCore> {
public:
    using Callback = std::function<void()>;
    virtual ~TweenCore() = default;

    // Settings; read when the tween starts unless said otherwise.
    float duration = 0;  // one loop, seconds
    float delay = 0;
    int loops = 1;  // -1: endless
    LoopType loopType = LoopType::Restart;
    Ease ease = kDefaultEase;
    std::shared_ptr<const AnimationCurve> curve;  // when set, replaces the ease
    bool relative = false;
    bool realTime = false;
    std::string id;
    TweenTarget target;
    Callback onStart, onUpdate, onStepComplete, onComplete, onKill;

    bool active() const { return active_; }
    bool playing() const { return playing_; }
    void SetPlaying(bool on) { playing_ = on; }
    bool started() const { return started_; }
    bool complete() const { return complete_; }
    int completedLoops() const { return completedLoops_; }
    double elapsed() const { return elapsed_; }
    // Seconds of all loops; infinity for endless loops.
    double LoopedDuration() const;
    float ElapsedPercentage(bool includeLoops) const;
    bool TargetGone() const { return target.IsSet() && !target.IsAlive(); }

    // The sequence that drives this tween, or null for a tween the runner drives.
    TweenCore* parent() const { return parent_; }
    void SetParent(TweenCore* parent) { parent_ = parent; }

    // One frame of `dt` seconds: the delay first, then the loops (tweens the runner drives).
    void Advance(float dt);
    // Moves to `t` seconds into the loops (delay excluded), applying values; callbacks only when asked.
    void GotoElapsed(double t, bool callbacks = true);
    // Jumps to the end with every end callback; endless tweens cannot complete.
    void Complete();
    // Stops where it is (or at the end, with `complete`); fires OnKill.
    void Kill(bool complete);
    // Stops without any callback (its target is gone, or the world was reset).
    void KillQuietly() { Terminate(false); }
    // Stops at once, whatever drives it; OnKill fires with `callbacks`.
    void Terminate(bool callbacks);

protected:
    // Reads the start values; runs once, when the tween first plays after its delay.
    virtual void Startup() {}
    // Shows the eased progress (0 start, 1 end) of the loop `loopIndex`.
    virtual void Apply(float progress, int loopIndex, bool callbacks) = 0;
    // A Restart loop begins again (sequences rewind their children).
    virtual void OnLoopRestart() {}
    virtual void OnKilled(bool callbacks) { (void)callbacks; }
    // Runs a callback; a throwing callback is logged and does not stop the frame.
    void Fire(const Callback& callback);

private:
    void ApplyAt(double position, int loopIndex, bool callbacks);

    bool active_ = true;
    bool playing_ = true;
    bool started_ = false;
    bool complete_ = false;
    TweenCore* parent_ = nullptr;
    double delayElapsed_ = 0;
    double elapsed_ = 0;
    int completedLoops_ = 0;
};

}  // namespace engine
