/*
 * Types a line into a speech bubble, waits, then fades it out. Init sets the state and starts Show
 * without waiting for it, and Show hands over to FadeOut after its delay. The delay and the fade
 * callback reach the bubble through a Ref, so either may outlive it.
 */
#include "game/mainui/Bubble.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tasks/Delay.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/common/WidgetChild.h"

namespace Halvoran {
namespace {

void MirrorX(engine::Transform* t) {
    if (!t) return;
    engine::Vector3 s = t->localScale();
    t->SetLocalScale({-s.x, s.y, s.z});
}

}  // namespace

void Bubble::Init(TalkRoleType type, const std::string& info, bool last, std::function<void()> ac) {
    isLast = last;
    finishAction = std::move(ac);
    txtInfo = WidgetChild<engine::Text>(this, "Info");
    if (type == TalkRoleType::Right) {
        // The text turns with the bubble and back again, so it still reads from left to right.
        MirrorX(transform());
        if (txtInfo) MirrorX(txtInfo->transform());
    }
    Show(info).Forget();
}

engine::Task<> Bubble::Show(std::string info) {
    line = info;
    SetText(txtInfo, std::string());
    if (txtInfo) engine::DOText(txtInfo, info, kTypeSeconds, false);
    engine::Ref<Bubble> self(this);
    // Typing takes 0.6 of these 1.5 seconds, so the full line stands for about 0.9 before it
    // fades.
    co_await engine::Delay(kShowSeconds);
    if (Bubble* bubble = self.Get()) bubble->FadeOut();
}

// One fade alone carries the ending, so it runs once: the picture's if there is one, else the
// text's. With neither, it runs at once. The finish action is called while the bubble still
// exists.
void Bubble::FadeOut() {
    if (txtInfo) engine::DOFade(txtInfo, 0, kFadeSeconds);
    auto done = [self = engine::Ref<Bubble>(this)] {
        Bubble* bubble = self.Get();
        if (!bubble) return;
        if (bubble->finishAction) bubble->finishAction();
        bubble->DestroySelf();
    };
    if (auto* picture = gameObject()->GetComponent<engine::Image>())
        engine::DOFade(picture, 0, kFadeSeconds).OnComplete(done);
    else if (txtInfo)
        engine::DOFade(txtInfo, 0, kFadeSeconds).OnComplete(done);
    else
        done();
}

}  // namespace Halvoran
