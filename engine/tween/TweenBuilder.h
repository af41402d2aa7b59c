#pragma once
// The fluent settings every tween handle shares; each returns the handle's own
// type, so `Tween::Sequence().SetLoops(-1).Append(...)` keeps its sequence calls.
#include <functional>
#include <memory>
#include <string>

#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/TweenTarget.h"

namespace engine {

template <typename Self>
class TweenBuilder : public TweenHandle {
public:
    using TweenHandle::TweenHandle;
    using Callback = std::function<void()>;

    Self SetEase(Ease ease) {
        DoSetEase(ease);
        return Me();
    }
    // Progress follows the curve over its keys' time range.
    Self SetEase(const AnimationCurve& curve) {
        DoSetEase(curve);
        return Me();
    }
    Self SetDelay(float seconds) {
        DoSetDelay(seconds);
        return Me();
    }
    // loops -1: endless.
    Self SetLoops(int loops, LoopType type = LoopType::Restart) {
        DoSetLoops(loops, type);
        return Me();
    }
    // true: real time, untouched by the time scale.
    Self SetUpdate(bool realTime) {
        DoSetUpdate(realTime);
        return Me();
    }
    Self SetId(std::string id) {
        DoSetId(std::move(id));
        return Me();
    }
    // Tween::Kill(target) finds the tween by this; a destroyed target ends it without callbacks.
    template <typename T>
    Self SetTarget(T* target) {
        DoSetTarget(TweenTarget::Of(target));
        return Me();
    }
    template <typename T>
    Self SetTarget(const std::shared_ptr<T>& target) {
        DoSetTarget(TweenTarget::Of(target));
        return Me();
    }
    template <typename T>
    Self SetTarget(const std::weak_ptr<T>& target) {
        DoSetTarget(TweenTarget::Of(target));
        return Me();
    }
    template <typename T>
    Self SetTarget(const Ref<T>& target) {
        DoSetTarget(TweenTarget::Of(target));
        return Me();
    }

    // In one frame they fire in this order: OnStart, OnUpdate, OnStepComplete, OnComplete, OnKill.
    Self OnStart(Callback callback) {
        DoSetCallback(Hook::Start, std::move(callback));
        return Me();
    }
    Self OnUpdate(Callback callback) {
        DoSetCallback(Hook::Update, std::move(callback));
        return Me();
    }
    Self OnStepComplete(Callback callback) {
        DoSetCallback(Hook::StepComplete, std::move(callback));
        return Me();
    }
    Self OnComplete(Callback callback) {
        DoSetCallback(Hook::Complete, std::move(callback));
        return Me();
    }
    Self OnKill(Callback callback) {
        DoSetCallback(Hook::Kill, std::move(callback));
        return Me();
    }

private:
    Self Me() const { return Self(core_); }
};

}  // namespace engine
