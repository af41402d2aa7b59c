/*
 * Chooses between two reactions to a click by isInBag. In the bag, a confirmed question starts
 * GetReward, which opens the box and then the tip; elsewhere the finish action runs and the box
 * goes to the current player. Both paths hold the box in a local pointer, since the widget may be
 * gone before they end.
 */
#include "game/rewards/RewardBoxUI.h"

#include <any>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/ui/OpenMode.h"
#include "framework/ui/UIComponent.h"
#include "game/common/ConfirmPara.h"
#include "game/common/GameText.h"
#include "game/common/TipPara.h"
#include "game/common/UiPost.h"
#include "game/mainui/ConfirmPanel.h"
#include "game/player/PlayerLogic.h"
#include "game/rewards/RewardBoxLogic.h"
#include "game/rewards/RewardBoxTip.h"
#include "game/rewards/RewardInfoPara.h"

namespace Halvoran {

namespace {

using Corvane::Framework::Runtime::HotFix::CoreHotFix;
using Corvane::Framework::Runtime::HotFix::UI::OpenMode;

constexpr const char* kAskOpenKey = "[RewardBoxUI.0946b5f16d9c2960d0b0e2feb892db90]";
constexpr const char* kTakenKey = "[RewardBoxUI.02574cf1bf7233a660821549d649fdf4]";

}  // namespace

void RewardBoxUI::Init(std::shared_ptr<RewardBoxLogic> boxLogic, std::function<void()> finish) {
    rewardBoxLogic = std::move(boxLogic);
    if (rewardBoxLogic) rewardBoxLogic->SetIconHelp(gameObject()->GetComponent<engine::Image>(), {});
    FinishedAction = std::move(finish);
    // Init resets the flag, so SetIsInBag(true) has to come after it.
    isInBag = false;
    OnClick(gameObject(), [this](const std::any&) { RewardClick(); }, {});
}

void RewardBoxUI::RewardClick() {
    const std::shared_ptr<RewardBoxLogic> box = rewardBoxLogic;
    if (!box) return;
    if (isInBag) {
        // The player may answer after this widget is gone; the reference then yields null and the
        // answer does nothing.
        engine::Ref<RewardBoxUI> self(this);
        ConfirmPara para;
        para.SetConfirmInfo(GameText::GS(kAskOpenKey) + box->Name()).SetConfirmAction([self] {
            RewardBoxUI* widget = self.Get();
            if (!widget) return;
            // The opening is not waited for, so FinishedAction may run before the tip appears.
            widget->GetReward().Forget();
            if (widget->FinishedAction) widget->FinishedAction();
        });
        ConfirmPanel::Ask(para);
        return;
    }
    TipPara tip;
    tip.SetInfo(GameText::GS(kTakenKey) + box->Name());
    Post("TipPanelShowTip", std::any(tip));
    // The action may take this widget down; the box is held locally.
    if (FinishedAction) FinishedAction();
    if (const auto& player = PlayerLogic::Current()) player->AddItem(box, false, true, true);
    Post("AirBagRefreshSlotInfo", std::any());
}

engine::Task<> RewardBoxUI::GetReward() {
    const std::shared_ptr<RewardBoxLogic> box = rewardBoxLogic;
    if (!box) co_return;
    engine::Task<> open = box->GetBoxReward(false);
    co_await open;
    // Nothing after the wait touches the widget's members. The tip gets its own copy of the list,
    // in exactly the vector type that its OnOpen casts to.
    if (CoreHotFix::UI)
        CoreHotFix::UI->Open<RewardBoxTip>(
            OpenMode::Cover, std::any(std::vector<std::shared_ptr<RewardInfoPara>>(box->RealRewards())));
}

}  // namespace Halvoran
