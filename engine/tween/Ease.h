#pragma once
// Easing functions: a normalized time 0..1 mapped to a normalized progress
// (0 at the start, 1 at the end; Back and Elastic overshoot in between).
namespace engine {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InQuint,
    OutQuint,
    InExpo,
    OutExpo,
    InCirc,
    OutCirc,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InElastic,
    OutElastic,
};

// The ease a new tween gets unless it is told otherwise.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

// Progress at normalized time t (t outside 0..1 is clamped).
float EvaluateEase(Ease ease, float t);

}  // namespace engine
