/*
 * Forwards each handle call to the shared core. An empty handle is harmless: setters and controls
 * do nothing, and queries return false or zero. The handle keeps the core readable after it ends,
 * so progress and completion can still be asked for then.
 */
#include "engine/tween/TweenHandle.h"

#include "engine/graphics/AnimationCurve.h"
#include "engine/tween/TweenCore.h"

namespace engine {

bool TweenHandle::IsActive() const {
    return core_ && core_->active();
}
bool TweenHandle::IsPlaying() const {
    // A finished child of a sequence stays active, so completion has to be checked as well.
    return core_ && core_->active() && core_->playing() && !core_->complete();
}
bool TweenHandle::IsComplete() const {
    // Does not ask for an active core: a tween that ran to its end is terminated but still reports
    // complete.
    return core_ && core_->complete();
}
float TweenHandle::ElapsedPercentage(bool includeLoops) const {
    return core_ ? core_->ElapsedPercentage(includeLoops) : 0.0f;
}
int TweenHandle::CompletedLoops() const {
    return core_ ? core_->completedLoops() : 0;
}
float TweenHandle::Duration(bool includeLoops) const {
    if (!core_) return 0;
    // Three loops of 2 seconds give 6 with loops and 2 without; endless loops give infinity.
    return includeLoops ? static_cast<float>(core_->LoopedDuration()) : core_->duration;
}

void TweenHandle::Kill(bool complete) {
    // A tween inside a sequence is not killed by this; the core logs a warning and leaves it to
    // its sequence.
    if (core_) core_->Kill(complete);
}
void TweenHandle::Complete() {
    if (core_) core_->Complete();
}
void TweenHandle::Pause() {
    if (core_ && core_->active()) core_->SetPlaying(false);
}
void TweenHandle::Play() {
    if (core_ && core_->active()) core_->SetPlaying(true);
}

void TweenHandle::DoSetEase(Ease ease) {
    if (!core_) return;
    core_->ease = ease;
    // The core prefers a curve over the ease, so an old curve would hide the new setting.
    core_->curve.reset();
}
void TweenHandle::DoSetEase(const AnimationCurve& curve) {
    // Stores a copy, so the caller's curve may change or go away afterwards.
    if (core_) core_->curve = std::make_shared<const AnimationCurve>(curve);
}
void TweenHandle::DoSetDelay(float seconds) {
    // Negative and NaN delays both fail the comparison and become 0.
    if (core_) core_->delay = seconds > 0 ? seconds : 0;
}
void TweenHandle::DoSetLoops(int loops, LoopType type) {
    if (!core_) return;
    // Any negative count becomes -1, endless. Zero is kept, and the core plays it as one loop.
    core_->loops = loops < 0 ? -1 : loops;
    core_->loopType = type;
}
void TweenHandle::DoSetUpdate(bool realTime) {
    if (core_) core_->realTime = realTime;
}
void TweenHandle::DoSetId(std::string id) {
    if (core_) core_->id = std::move(id);
}
void TweenHandle::DoSetTarget(TweenTarget target) {
    if (core_) core_->target = std::move(target);
}
void TweenHandle::DoSetRelative(bool relative) {
    if (core_) core_->relative = relative;
}
// Each hook holds one callback, so setting it again replaces the earlier one.
void TweenHandle::DoSetCallback(Hook hook, std::function<void()> callback) {
    if (!core_) return;
    switch (hook) {
        case Hook::Start:
            core_->onStart = std::move(callback);
            break;
        case Hook::Update:
            core_->onUpdate = std::move(callback);
            break;
        case Hook::StepComplete:
            core_->onStepComplete = std::move(callback);
            break;
        case Hook::Complete:
            core_->onComplete = std::move(callback);
            break;
        case Hook::Kill:
            core_->onKill = std::move(callback);
            break;
    }
}

}  // namespace engine
