#pragma once
// One path segment on the duel map, drawn between two duel buildings. Its drawing animation ends in an
// event that runs the map's action (the next building shows).
#include <any>
#include <functional>
#include <string>

#include "engine/anim/IAnimationEventReceiver.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "framework/ui/game/UiGroupRoot.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace Halvoran {

class ApoPathAni : public engine::Component, public engine::IAnimationEventReceiver {
public:
    std::function<void()> finishAc;

    void Init(std::function<void()> ac) { finishAc = std::move(ac); }
    void FinishAni();
    // "DrawTo" fills the segment's line to the event's value; "FinishAni" ends the drawing.
    bool OnAnimationEvent(const std::string& function, const engine::AnimationEventArg& arg) override;
};

class ApoPath : public UiGroupRoot {
public:
    static constexpr const char* kTemplate = "ApoPath";
    static constexpr float kFirstY = 935;
    static constexpr float kSegmentStep = 395;

    ApoPathAni* m_ApoPathApoPathAni = nullptr;

    // An action parameter is what the drawing's end runs.
    void OnInit(const std::any& userData) override;
    // Where the map puts a new segment after `drawn` segments: one above the other, every second one
    // mirrored so the path zigzags.
    static engine::Vector2 PositionAfter(int drawn) {
        return {0, kFirstY + kSegmentStep * static_cast<float>(drawn)};
    }
    static bool MirroredAfter(int drawn) { return drawn % 2 != 0; }
    static void Place(engine::GameObject* segment, int drawn);
};

}  // namespace Halvoran
