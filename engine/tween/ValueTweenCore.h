/*
 * Startup fixes the start value and the change once, and Apply then computes every value from
 * those two, so rounding errors do not build up from frame to frame. The tween_math overloads give
 * the template the same three operations for each value type.
 */
#pragma once
// A tween of a float, 2D or 3D vector or colour between a start (read from the
// getter when the tween starts, or given) and an end (absolute or relative).
#include <functional>
#include <optional>

#include "engine/core/Math.h"
#include "engine/tween/TweenCore.h"

namespace engine {

namespace tween_math {
inline float Add(float a, float b) {
    return a + b;
}
inline float Sub(float a, float b) {
    return a - b;
}
inline float Scale(float a, float s) {
    return a * s;
}
inline Vector2 Add(Vector2 a, Vector2 b) {
    return a + b;
}
inline Vector2 Sub(Vector2 a, Vector2 b) {
    return a - b;
}
inline Vector2 Scale(Vector2 a, float s) {
    return a * s;
}
inline Vector3 Add(Vector3 a, Vector3 b) {
    return a + b;
}
inline Vector3 Sub(Vector3 a, Vector3 b) {
    return a - b;
}
inline Vector3 Scale(Vector3 a, float s) {
    return a * s;
}
inline Color Add(Color a, Color b) {
    return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a};
}
inline Color Sub(Color a, Color b) {
    return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a};
}
inline Color Scale(Color a, float s) {
    return {a.r * s, a.g * s, a.b * s, a.a * s};
}
}  // namespace tween_math

template <typename T>
class ValueTweenCore : public TweenCore {
public:
    ValueTweenCore(std::function<T()> getter, std::function<void(T)> setter, T end, float seconds)
        : getter_(std::move(getter)), setter_(std::move(setter)), endArg_(end) {
        duration = seconds;
    }
    // Takes effect only if called before Startup, which reads from_ once.
    void SetStart(T start) { from_ = start; }

protected:
    void Startup() override {
        using namespace tween_math;
        // A given start wins over the getter; with neither, the tween starts from T{}.
        start_ = from_ ? *from_ : (getter_ ? getter_() : T{});
        // With start 2 and end argument 5, the change is 3 for an absolute end and 5 for a
        // relative one, which then finishes at 7.
        change_ = relative ? endArg_ : Sub(endArg_, start_);
    }
    void Apply(float progress, int loopIndex, bool) override {
        using namespace tween_math;
        if (!setter_) return;
        T base = start_;
        // Each loop begins where the last one ended: with start 0, change 10, loopIndex 2 and
        // progress 0.5, the base is 20 and the setter gets 25.
        if (loopType == LoopType::Incremental)
            base = Add(base, Scale(change_, static_cast<float>(loopIndex)));
        setter_(Add(base, Scale(change_, progress)));
    }

private:
    std::function<T()> getter_;
    std::function<void(T)> setter_;
    T endArg_;
    std::optional<T> from_;
    T start_{};
    T change_{};
};

}  // namespace engine
