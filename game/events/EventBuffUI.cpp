/*
 * Ties a buff icon to a running buff and keeps its fill in step with the buff's timer. For a
 * SacrificeBuffLogic, Init links the timer and finish signals, picks the sprite and sets the first
 * fill; for other logic it only finds the images and sets up the press handlers. Timer signals
 * then reach SetProcess, which animates the fill, and OnDestroy ends the tween and both links.
 */
#include "game/events/EventBuffUI.h"

#include <any>

#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Image.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/resources/ResMgr.h"
#include "framework/ui/UIComponent.h"
#include "game/common/UiPost.h"
#include "game/common/WidgetChild.h"
#include "game/events/SacrificeBuffLogic.h"

namespace Halvoran {
namespace {

using Corvane::Framework::Runtime::HotFix::CoreHotFix;

}  // namespace

void EventBuffUI::Init(std::shared_ptr<BuffLogic> logic, std::function<void()> finish) {
    // Old links go first, so a second Init on the same icon does not leave it listening to the
    // earlier buff.
    timeLink_.Drop();
    finishLink_.Drop();
    curBuffLogic = std::move(logic);
    imgIcon = WidgetChild<engine::Image>(this, "Icon");
    imgProcess = WidgetChild<engine::Image>(this, "Process");
    if (auto offering = std::dynamic_pointer_cast<SacrificeBuffLogic>(curBuffLogic)) {
        timeLink_.Connect(offering->BuffTimer().OnCurTime, [this](float v) { SetProcess(v); });
        const bool bad = offering->SacrificeRewardType() == Config::SacrificeRewardType::Bad;
        if (ResMgr* res = ResMgr::Instance())
            res->SetSpriteHelp(imgIcon, std::string(bad ? kBadSprite : kGoodSprite));
        if (finish) finishLink_.Connect(offering->OnFinish, std::move(finish));
        // An icon made while the buff runs starts at the share already passed.
        Timer& timer = offering->BuffTimer();
        if (imgProcess && timer.MaxTime() > 0) imgProcess->SetFillAmount(timer.CurTime() / timer.MaxTime());
    }
    engine::GameObject* target = gameObject();
    OnClickDown(target,
                [this](engine::PointerEventData&) { Post("DynamicWndShowBuffInfo", std::any(this)); });
    OnClickUp(target, [](engine::PointerEventData&) { Post("DynamicWndHideBuffInfo", std::any()); });
}

void EventBuffUI::SetProcess(float value) {
    if (!imgProcess || IsDestroyed()) return;
    // The running tween is stopped before the next one starts, so two never drive the same fill.
    // With value 0.25 the fill moves to 0.75.
    fill_.Kill();
    fill_ = engine::DOFillAmount(imgProcess, 1 - value, 1);
}

void EventBuffUI::OnDestroy() {
    fill_.Kill();
    timeLink_.Drop();
    finishLink_.Drop();
    UIRoot::OnDestroy();
}

}  // namespace Halvoran
