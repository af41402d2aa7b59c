#pragma once
// A shake: the value jumps between random offsets around where it started,
// vibrato of them a second, each on the far side of the last (within
// `randomness` degrees), shrinking to nothing when fading out, and ends where
// it started. Offsets are drawn from engine::Random when the shake starts, so
// a seeded run shakes the same way.
#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/tween/TweenCore.h"

namespace engine {

class ShakeTweenCore : public TweenCore {
public:
    ShakeTweenCore(std::function<Vector3()> getter, std::function<void(Vector3)> setter, float seconds,
                   Vector3 strength, int vibrato, float randomness, bool fadeOut);

    // The offsets visited in turn; the last is always zero.
    static std::vector<Vector3> MakePath(float seconds, Vector3 strength, int vibrato, float randomness,
                                         bool fadeOut);
    // The offset at progress 0..1 along the path, starting from zero.
    static Vector3 PathAt(const std::vector<Vector3>& path, float progress);

protected:
    void Startup() override;
    void Apply(float progress, int loopIndex, bool callbacks) override;

private:
    std::function<Vector3()> getter_;
    std::function<void(Vector3)> setter_;
    Vector3 strength_;
    int vibrato_;
    float randomness_;
    bool fadeOut_;
    Vector3 origin_;
    std::vector<Vector3> path_;
};

}  // namespace engine
