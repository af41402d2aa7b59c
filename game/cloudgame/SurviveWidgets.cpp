/*
 * Plays two timed banners as tween sequences. Init has to run first, since it finds the graphics
 * the other methods work on. ShowTip goes through ResetState, which puts the widget back to its
 * hidden start, then sets the text, activates the object and starts the tweens. The running
 * sequence is kept in show_, so a new ShowTip kills the old one first.
 */
#include "game/cloudgame/SurviveWidgets.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/common/GameText.h"

namespace Halvoran {
namespace {

constexpr const char* kRoundKey = "[SurviveRoundTip.cf0a06e134bc9d66f8b4b5b84fe56e32]";

// A missing child and a missing component both log an error and give null.
template <typename T>
T* ChildOf(engine::GameObject* go, const char* path, const char* who) {
    engine::GameObject* child = go->Find(path);
    T* found = child ? child->GetComponent<T>() : nullptr;
    if (!found) engine::Log::Error(std::string(who) + ": no \"" + path + "\" under " + go->name());
    return found;
}

void GraphicAlpha(engine::Graphic* g, float a) {
    if (!g) return;
    engine::Color c = g->color();
    c.a = a;
    g->SetColor(c);
}

}  // namespace

void SurviveRoundTip::Init() {
    title = ChildOf<engine::Image>(gameObject(), "CurTitle", "SurviveRoundTip");
    txtRoundInfo = ChildOf<engine::Text>(gameObject(), "RoundInfo", "SurviveRoundTip");
    image_ = gameObject()->GetComponent<engine::Image>();
    group_ = gameObject()->GetComponent<engine::CanvasGroup>();
    if (!group_) group_ = gameObject()->AddComponent<engine::CanvasGroup>();
}

void SurviveRoundTip::ResetState() {
    show_.Kill();
    GraphicAlpha(title, 0);
    GraphicAlpha(txtRoundInfo, 0);
    if (image_) image_->SetFillAmount(0);
    // The last run ended with the group at alpha 0; without this the next banner would stay
    // invisible.
    if (group_) group_->SetAlpha(1);
}

void SurviveRoundTip::ShowTip(int round, std::function<void()> ac) {
    ResetState();
    SetText(txtRoundInfo, GameText::Format("SurviveRoundTip", kRoundKey, {round}));
    SetActive(gameObject(), true);
    // Fill runs 0 to 0.3 s, title and text fade in until 0.5 s, the group fades out from 1.3 to
    // 1.6 s. The stay counts from the end of the fill, so the full banner stands for 0.8 s.
    show_ = engine::Tween::Sequence()
                .Append(engine::DOFillAmount(image_, 1, kFillSeconds))
                .Insert(kFillSeconds, engine::DOFade(title, 1, kShowSeconds))
                .Insert(kFillSeconds, engine::DOFade(txtRoundInfo, 1, kShowSeconds))
                .Insert(kFillSeconds + kStaySeconds, engine::DOFade(group_, 0, kFadeSeconds))
                .OnComplete([ac = std::move(ac)] {
                    if (ac) ac();
                })
                .SetTarget(this);
}

void SurviveClickInfo::Init() {
    clickInfo = ChildOf<engine::Text>(gameObject(), "ClickInfo", "SurviveClickInfo");
    image_ = gameObject()->GetComponent<engine::Image>();
}

void SurviveClickInfo::ResetState() {
    show_.Kill();
    GraphicAlpha(clickInfo, 0);
    if (image_) {
        image_->SetFillAmount(0);
        // There is no CanvasGroup here, so the image's own alpha was faded and must be restored.
        GraphicAlpha(image_, 1);
    }
}

void SurviveClickInfo::ShowTip(const std::string& info) {
    ResetState();
    SetText(clickInfo, info);
    SetActive(gameObject(), true);
    // The fade out starts at 0.3 + 0.7 = 1.0 s and ends at 1.3 s.
    const float out = kShowSeconds + kStaySeconds;
    show_ = engine::Tween::Sequence()
                .Insert(0, engine::DOFade(clickInfo, 1, kShowSeconds))
                .Insert(0, engine::DOFillAmount(image_, 1, kShowSeconds))
                .Insert(out, engine::DOFade(clickInfo, 0, kFadeSeconds))
                .Insert(out, engine::DOFade(image_, 0, kFadeSeconds))
                .SetTarget(this);
}

}  // namespace Halvoran
