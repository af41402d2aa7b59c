#pragma once
// Making and stopping tweens. A tween runs from the frame it is made, in the
// Tween phase of each frame, by scaled time unless SetUpdate(true).
//
//   Tween::To([&] { return x; }, [&](float v) { x = v; }, 10.0f, 0.5f).SetEase(Ease::OutBack);
//   auto seq = Tween::Sequence();
//   seq.Append(a).Join(b).AppendCallback([] { ... }).SetLoops(-1, LoopType::Yoyo);
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/tween/RotateMode.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenTarget.h"
#include "engine/tween/Tweener.h"

namespace engine {

class Tween {
public:
    // From the getter's value when the tween starts to `end` over `duration` seconds.
    static Tweener To(std::function<float()> getter, std::function<void(float)> setter, float end,
                      float duration);
    static Tweener To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 end,
                      float duration);
    static Tweener To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 end,
                      float duration);
    static Tweener To(std::function<Color()> getter, std::function<void(Color)> setter, Color end,
                      float duration);
    // A plain number from `from` to `to`, handed to onStep every frame.
    static Tweener ToFloat(float from, float to, float duration, std::function<void(float)> onStep);
    // An angle in degrees; see RotateMode.
    static Tweener ToAngle(std::function<float()> getter, std::function<void(float)> setter, float end,
                           float duration, RotateMode mode = RotateMode::Fast);
    // Types `end` in character by character (after the current text when relative).
    static Tweener ToText(std::function<std::string()> getter, std::function<void(std::string)> setter,
                          std::string end, float duration, bool richText = true);
    // Shakes around the getter's value and comes back to it; strength per axis.
    static Tweener Shake(std::function<Vector3()> getter, std::function<void(Vector3)> setter, float duration,
                         Vector3 strength, int vibrato = 10, float randomness = 90, bool fadeOut = true);
    static engine::Sequence Sequence();

    // Kills every running tween of the target; returns how many.
    template <typename T>
    static int Kill(const T* target, bool complete = false) {
        return KillTarget(TweenTarget::KeyOf(target), complete);
    }
    template <typename T>
    static int Kill(const std::shared_ptr<T>& target, bool complete = false) {
        return KillTarget(TweenTarget::KeyOf(target.get()), complete);
    }
    // Kills every running tween with this id.
    static int Kill(const std::string& id, bool complete = false);
    static int Kill(const char* id, bool complete = false) { return Kill(std::string(id), complete); }
    static int KillAll(bool complete = false);
    // Drops every tween without any callback (a world reset, tests).
    static void Reset();

    template <typename T>
    static bool IsTweening(const T* target) {
        return CountTarget(TweenTarget::KeyOf(target)) > 0;
    }
    // Running tweens, not counting those inside sequences.
    static int ActiveCount();

private:
    static int KillTarget(const void* key, bool complete);
    static int CountTarget(const void* key);
};

}  // namespace engine
