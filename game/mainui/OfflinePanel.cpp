/*
 * Shows what the player earned while away and pays it once per opening, at the single rate or,
 * after a rewarded video, at the double rate. OnOpen clears the paid flag and starts RefreshInfo,
 * which waits for a connection before it fills in the texts. Both buttons need a connection too
 * and otherwise go through RetryNetwork. Both payments meet in TakeReward, which sets the flag,
 * pays and closes the form; OnClose then lifts the time pause, saves the profile and may start
 * guides.
 */
#include "game/mainui/OfflinePanel.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/tasks/NextFrame.h"
#include "engine/tween/RotateMode.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/core/time/NetworkTime.h"
#include "framework/resources/ResMgr.h"
#include "framework/ui/MessageReceiver.h"
#include "framework/ui/UIComponent.h"
#include "framework/ui/UIFormType.h"
#include "framework/ui/game/IGameMgr.h"
#include "framework/ui/game/LiveForm.h"
#include "game/common/GameText.h"
#include "game/common/TipPara.h"
#include "game/common/UiPost.h"
#include "game/core/EventLogType.h"
#include "game/core/GameMgr.h"
#include "game/core/GameMgrHooks.h"
#include "game/core/ProfileMgr.h"
#include "game/missions/GuideType.h"
#include "game/platform/ADMgr.h"
#include "game/platform/ADType.h"
#include "game/player/PlayerLogic.h"

namespace Halvoran {
namespace {

using Corvane::Framework::Runtime::HotFix::CoreHotFix;
using Corvane::Framework::Runtime::HotFix::UI::MessageReceiver;
using Corvane::Framework::Runtime::HotFix::UI::UIFormType;

constexpr const char* kTimeKey = "[OfflinePanelLogic.a6661f965dced594bd4bd312989dec6c]";
constexpr const char* kNoNetworkKey = "[OfflinePanelLogic.b90ac930f35a8c0a6e7ebccfe33fd149]";
constexpr const char* kAdFailedKey = "[OfflinePanelLogic.c0e6de6562f2a4ec1046fd108ca0fc9c]";

// A hook that is set takes the place of NetworkTime here, and likewise in RefreshNetworkTime.
bool HasInternet() {
    return GameMgrHooks::hasInternet ? GameMgrHooks::hasInternet()
                                     : NetworkTime::GetInstance()->HasInternet();
}

void RefreshNetworkTime() {
    if (GameMgrHooks::refreshNetworkTime)
        GameMgrHooks::refreshNetworkTime();
    else
        NetworkTime::GetInstance()->RefreshTime();
}

bool GuideFinished(PlayerLogic& player, GuideType guide) {
    auto& guides = player.FinishGuides();
    return std::find(guides.begin(), guides.end(), guide) != guides.end();
}

}  // namespace

void OfflinePanel::RegisterType() {
    UIFormType::Register<OfflinePanel>();
}

void OfflinePanel::InstallField() {
    UIFormRoot::InstallField();
    Bind(m_TimeText, "Rim/Time");
    Bind(m_InfoText, "Rim/Info");
    Bind(m_GetRewardButton, "Rim/GetReward");
    Bind(m_GetDoubleButton, "Rim/GetDouble");
    Bind(m_LoadingRect, "Loading");
    Bind(m_RimImage, "Rim");
}

void OfflinePanel::OnInit(const std::any& userData) {
    UIFormRoot::OnInit(userData);
    PinSortingOrder(kSortingOrder);
    m_GetRewardButton->onClick().AddListener([this] { OnGetReward(); });
    m_GetDoubleButton->onClick().AddListener([this] { OnGetDouble(); });
    RegisterUIMessageReceiver("OfflinePanelRefreshInfo",
                              MessageReceiver::Of(this, &OfflinePanel::OnRefreshInfo));
    ResMgr::Instance()->SetLocalizedSprite(m_RimImage, "OffLine_MianBan", true);
}

void OfflinePanel::OnOpen(const std::any& userData) {
    UIFormRoot::OnOpen(userData);
    // The flag lasts for one opening; left set, it would make TakeReward refuse the next reward.
    rewarded_ = false;
    SetActive(m_LoadingRect, false);
    RefreshInfo().Forget();
}

void OfflinePanel::OnClose(const std::any& userData, const std::function<void()>& closeComplete) {
    UIFormRoot::OnClose(userData, closeComplete);
    IGameMgr::Current().ChangeTimePauseState(false);
    ProfileMgr::Instance()->Save();
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!player) return;
    // Each guide starts once its condition is met and it is not yet among the finished ones. With
    // a HighLv of 2 and three learnt xinfas, neither guide finished, both start on the same close.
    if (player->HighLv() > 1 && !GuideFinished(*player, GuideType::FindTree)) player->StartTreeGuide();
    if (player->LearntXinfas().size() > 2 && !GuideFinished(*player, GuideType::FindSacrifice))
        player->StartSacrificeGuide();
}

// Polls for a connection once per frame, with no time limit, and then writes both texts from one
// offline time value. Callers forget the task, so exceptions are caught and logged here rather
// than passed on.
engine::Task<> OfflinePanel::RefreshInfo() {
    std::weak_ptr<UIBase> self = weak_from_this();
    // Numbers this call so that only the newest one writes. If calls 1 and 2 both wait for the
    // network, refreshRun_ is 2 when it comes back, and call 1 leaves without touching the texts.
    const int run = ++refreshRun_;
    try {
        while (!HasInternet()) {
            co_await engine::NextFrame();
            // The form can go away during the wait, so it is looked up again after each frame and
            // the loop ends with it.
            auto form = LiveForm<OfflinePanel>(self);
            if (!form) co_return;
        }
        auto form = LiveForm<OfflinePanel>(self);
        // A later refresh writes the texts itself.
        if (!form || form->refreshRun_ != run) co_return;
        const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
        if (!player) {
            engine::Log::Error("OfflinePanel: no player to show the offline reward of");
            co_return;
        }
        const float t = player->GetOfflineTime(1);
        form->SetText(form->m_InfoText, player->GetOfflineInfo(t));
        form->SetText(form->m_TimeText, TimeText(t));
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("OfflinePanel: the offline reward could not be shown: ") + e.what());
    }
}

// The clock part counts two seconds for each year: for 30 years Sec_to_hms gets 60, while the
// second argument stays 30.
std::string OfflinePanel::TimeText(float years) {
    return GameText::Format("OfflinePanel", kTimeKey, {GameMgr::Sec_to_hms(years + years), years});
}

void OfflinePanel::OnRefreshInfo() {
    RefreshInfo().Forget();
}

// Shows the loading image for one spin and then runs the callback. The callback runs even if the
// form has gone by then; only hiding the image depends on the form.
void OfflinePanel::ShowLoading(std::function<void()> ac) {
    SetActive(m_LoadingRect, true);
    std::weak_ptr<UIBase> self = weak_from_this();
    engine::DOLocalRotate(m_LoadingRect, kSpinDegrees, kSpinSeconds, engine::RotateMode::LocalAxisAdd)
        .OnComplete([self, ac = std::move(ac)] {
            auto form = LiveForm<OfflinePanel>(self);
            if (form) form->SetActive(form->m_LoadingRect, false);
            if (ac) ac();
        });
}

void OfflinePanel::OnAdSuccess() {
    // A video that ends after the reward was taken neither pays nor logs an ad success.
    if (rewarded_) return;
    TakeReward(2);
    GameMgr::EventLogByEventType(EventLogType::AdSuc);
}

void OfflinePanel::OnAdFail() {
    Toast(GameText::GS(kAdFailedKey));
}

void OfflinePanel::OnGetReward() {
    if (!HasInternet()) {
        RetryNetwork();
        return;
    }
    TakeReward(1);
}

void OfflinePanel::OnGetDouble() {
    if (!HasInternet()) {
        RetryNetwork();
        return;
    }
    // The video can outlast the panel, so the callbacks hold only a weak reference and do nothing
    // once the form is gone.
    std::weak_ptr<UIBase> self = weak_from_this();
    auto alive = [self]() -> OfflinePanel* { return LiveForm<OfflinePanel>(self).get(); };
    // The offline double names no offer type of its own.
    ADMgr::ShowRewardVideo(
        ADType::None,
        [alive] {
            if (OfflinePanel* form = alive()) form->OnAdSuccess();
        },
        [alive] {
            if (OfflinePanel* form = alive()) form->OnAdFail();
        });
}

// The new refresh takes over from one still waiting since the opening, so the texts are filled in
// once the connection is back, without another press.
void OfflinePanel::RetryNetwork() {
    Toast(GameText::GS(kNoNetworkKey));
    RefreshNetworkTime();
    RefreshInfo().Forget();
}

void OfflinePanel::TakeReward(float rate) {
    // A second press (or a late video) must not pay the same years again.
    if (rewarded_) return;
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!player) {
        engine::Log::Error("OfflinePanel: no player to give the offline reward to");
        return;
    }
    // The flag is set before paying, and the reward is given before the close, so that the save in
    // OnClose includes it. Without a player the flag stays clear and a later press can still pay.
    rewarded_ = true;
    player->GetOfflineReward(rate);
    if (CoreHotFix::UI) CoreHotFix::UI->Close<OfflinePanel>();
}

}  // namespace Halvoran
