/*
 * Moves a Vector3 along a random zigzag of offsets around its starting value. Startup reads the
 * origin and draws the path once, so every loop replays the same offsets; Apply then adds the
 * interpolated offset for the current progress to that origin.
 */
#include "engine/tween/ShakeTweenCore.h"

#include <algorithm>
#include <cmath>

#include "engine/io/Random.h"

namespace engine {
namespace {
constexpr float kDegToRad = 3.14159265358979323846f / 180.0f;
}

ShakeTweenCore::ShakeTweenCore(std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                               float seconds, Vector3 strength, int vibrato, float randomness, bool fadeOut)
    : getter_(std::move(getter)),
      setter_(std::move(setter)),
      strength_(strength),
      vibrato_(vibrato),
      randomness_(randomness),
      fadeOut_(fadeOut) {
    duration = seconds;
    // Linear gives every leg of the path the same share of the time.
    ease = Ease::Linear;
}

std::vector<Vector3> ShakeTweenCore::MakePath(float seconds, Vector3 strength, int vibrato, float randomness,
                                              bool fadeOut) {
    // At least two points, so the fade below never divides by zero. With vibrato 10 over 0.5
    // seconds there are five: four random offsets and the closing zero, which the loop leaves
    // untouched.
    int count = std::max(2, static_cast<int>(std::lround(static_cast<double>(vibrato) * seconds)));
    randomness = std::clamp(randomness, 0.0f, 180.0f);
    std::vector<Vector3> path(static_cast<std::size_t>(count));
    float angle = Random::Range(0.0f, 360.0f);
    for (int i = 0; i + 1 < count; ++i) {
        if (i > 0) angle += 180.0f + Random::Range(-randomness, randomness);
        float fade = fadeOut ? static_cast<float>(count - 1 - i) / static_cast<float>(count - 1) : 1.0f;
        float c = std::cos(angle * kDegToRad), s = std::sin(angle * kDegToRad);
        // z (a rotation shake) swings with x, so it changes side as x does.
        path[static_cast<std::size_t>(i)] = Vector3{strength.x * c, strength.y * s, strength.z * c} * fade;
    }
    return path;
}

Vector3 ShakeTweenCore::PathAt(const std::vector<Vector3>& path, float progress) {
    if (path.empty()) return {};
    float p = std::clamp(progress, 0.0f, 1.0f);
    // With five points, progress 0.5 gives 2.5: halfway from path[1] to path[2]. Progress 1 gives
    // 5, so the index is held at 4 and the fraction becomes 1, landing on the last point.
    float f = p * static_cast<float>(path.size());
    auto index = std::min(static_cast<std::size_t>(f), path.size() - 1);
    float frac = std::min(f - static_cast<float>(index), 1.0f);
    Vector3 from = index == 0 ? Vector3{} : path[index - 1];
    Vector3 to = path[index];
    return from + (to - from) * frac;
}

void ShakeTweenCore::Startup() {
    origin_ = getter_ ? getter_() : Vector3{};
    path_ = MakePath(duration, strength_, vibrato_, randomness_, fadeOut_);
}

void ShakeTweenCore::Apply(float progress, int, bool) {
    if (setter_) setter_(origin_ + PathAt(path_, progress));
}

}  // namespace engine
