/*
 * Shows the final placing of a duel run and, on the way out, grants the run's reward. OnOpen
 * stores the caller's finish action, fills the texts and fades in; the close button fades out,
 * after which a transition panel gets an action that closes the form. OnClose then runs the finish
 * action, posts the item clearing and starts GrantReward, which works without the form and opens
 * the reward list if something was gained.
 */
#include "game/battle/ApoBattleEndTip.h"

#include <memory>
#include <string>

#include "config/model/ConfigDataMgr.h"
#include "config/tables/ApoBattleRewardData.h"
#include "engine/core/Log.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/audio/AudioComponent.h"
#include "framework/audio/LibSounds.h"
#include "framework/core/CoreMain.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/resources/ResMgr.h"
#include "framework/ui/UIComponent.h"
#include "framework/ui/UIFormType.h"
#include "framework/ui/game/LiveForm.h"
#include "framework/utilities/CoroutineManager.h"
#include "game/common/GameText.h"
#include "game/common/UiPost.h"
#include "game/mainui/TransitionsPanel.h"
#include "game/mainui/TransitionsPara.h"
#include "game/player/PlayerLogic.h"
#include "game/rewards/RewardBoxTip.h"
#include "game/rewards/RewardLogic.h"

namespace Halvoran {
namespace {

using Corvane::Framework::Runtime::CoreMain;
using Corvane::Framework::Runtime::Audio::LibSounds;
using Corvane::Framework::Runtime::HotFix::CoreHotFix;
using Corvane::Framework::Runtime::HotFix::UI::OpenMode;
using Corvane::Framework::Runtime::HotFix::UI::UIFormType;

constexpr const char* kRankKey = "[ApoBattleEndTipLogic.6df6466e4e0107e1cfc236a60ebbb44f]";

}  // namespace

void ApoBattleEndTip::RegisterType() {
    UIFormType::Register<ApoBattleEndTip>();
}

void ApoBattleEndTip::InstallField() {
    UIFormRoot::InstallField();
    Bind(m_InfoText, "Rim/Info");
    Bind(m_CloseButton, "Rim/Close");
    Bind(m_ApoBattleEndTipCanvasGroup, "");
    Bind(m_RankInfoText, "Rim/RankInfo");
    Bind(m_NameText, "Rim/Name");
    Bind(m_HeadIconImage, "Rim/HeadIcon");
    Bind(m_RimImage, "Rim");
}

void ApoBattleEndTip::OnInit(const std::any& userData) {
    UIFormRoot::OnInit(userData);
    PinSortingOrder(kSortingOrder);
    // The listener holds the form weakly, so the button does not keep its own form alive.
    std::weak_ptr<UIBase> weak = weak_from_this();
    m_CloseButton->onClick().AddListener([weak] {
        auto form = LiveForm<ApoBattleEndTip>(weak);
        PlaySound(LibSounds::CloseButton);
        if (form) form->ShowAni(false);
    });
    finishAc = nullptr;
    if (ResMgr* res = ResMgr::Instance()) res->SetLocalizedSprite(m_RimImage, "DaHuiJieShu", true);
}

void ApoBattleEndTip::OnOpen(const std::any& userData) {
    UIFormRoot::OnOpen(userData);
    // The any must hold a FinishAction itself; a bare lambda would not match the cast, and the
    // form would close without calling it.
    if (const auto* ac = std::any_cast<FinishAction>(&userData)) finishAc = *ac;
    RefreshInfo();
    ShowAni(true);
}

void ApoBattleEndTip::RefreshInfo() {
    const auto& player = PlayerLogic::Current();
    if (!player) return;
    m_NameText->SetText(player->Name());
    m_RankInfoText->SetText(GameText::Format("ApoBattleEndTip", kRankKey, {player->ApoRankLv()}));
    if (ResMgr* res = ResMgr::Instance())
        res->SetSpriteHelp(m_HeadIconImage, "HeadPicture_" +
                                                std::to_string(static_cast<int>(player->CharacterSex())) +
                                                "_" + std::to_string(player->HeadSymbol()));
}

void ApoBattleEndTip::ShowAni(bool isShow) {
    // One fade at a time: a close tap during the opening fade is dropped, and a second tap during
    // the closing fade cannot start another transition.
    if (isShowAni) return;
    isShowAni = true;
    std::weak_ptr<UIBase> weak = weak_from_this();
    engine::DOFade(m_ApoBattleEndTipCanvasGroup, isShow ? 1.f : 0.f, kFadeSeconds)
        .SetEase(engine::Ease::Linear)
        .OnComplete([weak, isShow] {
            auto form = LiveForm<ApoBattleEndTip>(weak);
            if (!form) return;
            form->isShowAni = false;
            // A fade in ends here. After a fade out, closing is left to the transition's mid
            // action, so the form stays open, though transparent, until then.
            if (isShow || !CoreHotFix::UI) return;
            TransitionsPara para;
            para.SetMidAction([] {
                if (CoreHotFix::UI) CoreHotFix::UI->Close<ApoBattleEndTip>();
            });
            CoreHotFix::UI->Open<TransitionsPanel>(OpenMode::Cover, std::any(para));
        });
}

void ApoBattleEndTip::OnClose(const std::any& userData, const std::function<void()>& closeComplete) {
    UIFormRoot::OnClose(userData, closeComplete);
    // The action is moved out and the member cleared before the call, so it runs once even if the
    // call leads back into OnClose.
    if (FinishAction ac = std::move(finishAc)) {
        finishAc = nullptr;
        ac();
    }
    Post("ApoItemPanelClearItem");
    GrantReward().Forget();
}

// Static and holding its own shared pointer to the player, because the form may be gone and the
// current player replaced while the rewards are awaited.
engine::Task<> ApoBattleEndTip::GrantReward() {
    const auto player = PlayerLogic::Current();
    if (!player) co_return;
    engine::Log::Debug("winTimes : " + std::to_string(player->WinTimes()));
    auto row = ConfigDataMgr::GetRandApoBattleReward(player->WinTimes());
    if (!row || row->Rewards.empty()) co_return;
    RewardLogic::RecordList got;
    // Rewards are awaited one after another, so the records in got keep the order of the row.
    for (const auto& data : row->Rewards) {
        auto reward = std::make_shared<RewardLogic>();
        reward->Init(data, Config::StandPoint::Normal);
        co_await reward->GetReward(player.get(), false, false, true, nullptr);
        for (const auto& record : reward->GotInfoParas()) got.push_back(record);
    }
    if (got.empty() || !CoreHotFix::UI) co_return;
    // Set before the tip is opened, so the flag already describes this run by then; it is true for
    // placing 1.
    RewardBoxTip::IsArcheryOver = player->ApoRankLv() == 1;
    CoreHotFix::UI->Open<RewardBoxTip>(OpenMode::Cover, std::any(got));
}

}  // namespace Halvoran
