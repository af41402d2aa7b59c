/*
 * Builds the core for each kind of tween, registers it with the single TweenRunner and returns a
 * handle to the same core. Killing and counting go the other way: they pass the runner a predicate
 * that picks tweens by id or target key, or accepts all of them. Settings chained on the returned
 * handle reach the core after it is registered, which works because a core reads them when it
 * starts or advances.
 */
#include "engine/tween/Tween.h"

#include "engine/tween/AngleTweenCore.h"
#include "engine/tween/SequenceCore.h"
#include "engine/tween/ShakeTweenCore.h"
#include "engine/tween/TextTweenCore.h"
#include "engine/tween/TweenRunner.h"
#include "engine/tween/ValueTweenCore.h"

namespace engine {
namespace {

// Registers the core before moving it into the handle; the other way round, the runner would be
// given an empty pointer. Both then refer to one core, so changes through the handle affect the
// running tween.
template <typename Core>
Tweener Run(std::shared_ptr<Core> core) {
    TweenRunner::Instance().Add(core);
    return Tweener(std::move(core));
}

}  // namespace

Tweener Tween::To(std::function<float()> getter, std::function<void(float)> setter, float end,
                  float duration) {
    return Run(std::make_shared<ValueTweenCore<float>>(std::move(getter), std::move(setter), end, duration));
}

Tweener Tween::To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 end,
                  float duration) {
    return Run(
        std::make_shared<ValueTweenCore<Vector2>>(std::move(getter), std::move(setter), end, duration));
}

Tweener Tween::To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 end,
                  float duration) {
    return Run(
        std::make_shared<ValueTweenCore<Vector3>>(std::move(getter), std::move(setter), end, duration));
}

Tweener Tween::To(std::function<Color()> getter, std::function<void(Color)> setter, Color end,
                  float duration) {
    return Run(std::make_shared<ValueTweenCore<Color>>(std::move(getter), std::move(setter), end, duration));
}

Tweener Tween::ToFloat(float from, float to, float duration, std::function<void(float)> onStep) {
    // There is no getter to read a start value from, so SetStart must supply it before the core is
    // handed to the runner.
    auto core = std::make_shared<ValueTweenCore<float>>(nullptr, std::move(onStep), to, duration);
    core->SetStart(from);
    return Run(std::move(core));
}

Tweener Tween::ToAngle(std::function<float()> getter, std::function<void(float)> setter, float end,
                       float duration, RotateMode mode) {
    return Run(std::make_shared<AngleTweenCore>(std::move(getter), std::move(setter), end, duration, mode));
}

Tweener Tween::ToText(std::function<std::string()> getter, std::function<void(std::string)> setter,
                      std::string end, float duration, bool richText) {
    return Run(std::make_shared<TextTweenCore>(std::move(getter), std::move(setter), std::move(end), duration,
                                               richText));
}

Tweener Tween::Shake(std::function<Vector3()> getter, std::function<void(Vector3)> setter, float duration,
                     Vector3 strength, int vibrato, float randomness, bool fadeOut) {
    return Run(std::make_shared<ShakeTweenCore>(std::move(getter), std::move(setter), duration, strength,
                                                vibrato, randomness, fadeOut));
}

// The return type is qualified because inside Tween the plain name Sequence means this method. Run
// is not used here since it returns a Tweener, which lacks the calls for adding children.
engine::Sequence Tween::Sequence() {
    auto core = std::make_shared<SequenceCore>();
    TweenRunner::Instance().Add(core);
    return engine::Sequence(std::move(core));
}

int Tween::Kill(const std::string& id, bool complete) {
    // The lambda refers to the caller's id, so it must not be kept beyond this call.
    return TweenRunner::Instance().Kill([&](const TweenCore& t) { return t.id == id; }, complete);
}

int Tween::KillAll(bool complete) {
    return TweenRunner::Instance().Kill([](const TweenCore&) { return true; }, complete);
}

void Tween::Reset() {
    TweenRunner::Instance().Reset();
}

int Tween::ActiveCount() {
    return TweenRunner::Instance().Count([](const TweenCore&) { return true; });
}

int Tween::KillTarget(const void* key, bool complete) {
    // A null key stands for no target, so it matches nothing and the runner is not asked.
    if (!key) return 0;
    return TweenRunner::Instance().Kill([key](const TweenCore& t) { return t.target.key() == key; },
                                        complete);
}

int Tween::CountTarget(const void* key) {
    // Same rule as KillTarget: null counts as no tweens, which makes IsTweening false for a null
    // key.
    if (!key) return 0;
    return TweenRunner::Instance().Count([key](const TweenCore& t) { return t.target.key() == key; });
}

}  // namespace engine
