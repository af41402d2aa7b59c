/*
 * Attaches the animation event receiver to a path segment's own object, hands it the action passed
 * at opening, and runs that action when the drawing's last event arrives.
 */
#include "game/battle/ApoPath.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Halvoran {

void ApoPathAni::FinishAni() {
    if (finishAc) finishAc();
}

bool ApoPathAni::OnAnimationEvent(const std::string& function, const engine::AnimationEventArg& arg) {
    if (function == "FinishAni") {
        FinishAni();
        return true;
    }
    if (function != "DrawTo") return false;
    engine::GameObject* line = gameObject()->Find("Line");
    // A missing child or image leaves the fill alone, yet the event still counts as handled.
    if (engine::Image* image = line ? line->GetComponent<engine::Image>() : nullptr)
        image->SetFillAmount(std::clamp(arg.floatParameter, 0.0f, 1.0f));
    return true;
}

void ApoPath::OnInit(const std::any& userData) {
    UiGroupRoot::OnInit(userData);
    engine::GameObject* go = EngineObject();
    if (!go) return;
    m_ApoPathApoPathAni = go->GetComponent<ApoPathAni>();
    if (!m_ApoPathApoPathAni) m_ApoPathApoPathAni = go->AddComponent<ApoPathAni>();
    if (const auto* ac = std::any_cast<std::function<void()>>(&userData)) m_ApoPathApoPathAni->Init(*ac);
}

void ApoPath::Place(engine::GameObject* segment, int drawn) {
    auto* rect = segment ? engine::RectTransform::Of(segment) : nullptr;
    if (!rect) return;
    rect->SetAnchoredPosition(PositionAfter(drawn));
    engine::Vector3 scale = rect->localScale();
    // The sign is set on the absolute value, so placing a segment twice never flips it back: with
    // drawn = 1, a scale of 1 or -1 becomes -1.
    scale.x = MirroredAfter(drawn) ? -std::abs(scale.x) : std::abs(scale.x);
    rect->SetLocalScale(scale);
}

}  // namespace Halvoran
