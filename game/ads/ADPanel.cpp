/*
 * Asks the player to confirm an ad and passes the outcome to the feature that opened the form.
 * OnOpen copies the callbacks out of the AdPara, fills the texts and pauses time; ConfirmClick
 * then requests a video, which ends in OnWatched or OnFailed. run_ goes up at each opening and
 * closing, so a video's answer counts only for the opening that asked for it. The cool-downs live
 * in a table shared through ADMgr, and curAdType is static, so both outlast the form.
 */
#include "game/ads/ADPanel.h"

#include <memory>

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/audio/LibSounds.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/ui/UIComponent.h"
#include "framework/ui/UIFormType.h"
#include "framework/ui/game/BackKey.h"
#include "framework/ui/game/IGameMgr.h"
#include "framework/ui/game/LiveForm.h"
#include "game/common/GameText.h"
#include "game/common/UiPost.h"
#include "game/core/EventLogType.h"
#include "game/core/GameMgr.h"
#include "game/core/ProfileMgr.h"
#include "game/platform/ADMgr.h"
#include "game/platform/AdPara.h"
#include "game/player/PlayerLogic.h"

namespace Halvoran {
namespace {

using Corvane::Framework::Runtime::Audio::LibSounds;
using Corvane::Framework::Runtime::HotFix::CoreHotFix;
using Corvane::Framework::Runtime::HotFix::UI::MessageReceiver;
using Corvane::Framework::Runtime::HotFix::UI::UIBase;
using Corvane::Framework::Runtime::HotFix::UI::UIFormType;

constexpr const char* kWho = "ADPanel";
constexpr const char* kLuckCountKey = "[ADPanelLogic.26e78f8f2d99e9e10dd4518e2199b887]";
const engine::Color kGrey{0.7843f, 0.7843f, 0.7843f, 0.5f};
constexpr float kLabelBesideIcon = 26;

}  // namespace

// A fresh AdPara already carries localized text for both infos, looked up when it is built.
AdPara::AdPara()
    : confirmInfo(GameText::GS("[AdPara.e83a256e4f5bb4ff8b3d804b5473217a]")),
      cancelInfo(GameText::GS("[AdPara.625fb26b4b3340f7872b411f401e754c]")) {}

void ADPanel::RegisterType() {
    UIFormType::Register<ADPanel>();
}

const char* ADPanel::InfoKeyOf(ADType type) {
    switch (type) {
        case ADType::LearnXinfa:
            return "[ADPanelLogic.e7c3dde04a00837e1d9221d20de81d1f]";
        case ADType::RefreshMission:
            return "[ADPanelLogic.f727bbba87d7ce995006ba3cc2d907a9]";
        case ADType::Luck:
            return "[ADPanelLogic.f24e7c67c8a9d9610fdd17f90f651aa6]";
        case ADType::Talent:
            return "[ADPanelLogic.ba02881e815b2481d1203c19db5d7853]";
        case ADType::ExtendSpeedUp:
            return "[ADPanelLogic.f6f578c65b4aec192432fbdb20ce9b06]";
        case ADType::RefreshSEquip:
            return "[ADPanelLogic.885e09d7c5c1ba1755cbe3fc776b7f1a]";
        case ADType::ResetBuildPoint:
            return "[ADPanelLogic.b92ee216e77c65d976f247df9ead5463]";
        case ADType::RoamPoints:
            return "[ADPanelLogic.22229b72bd02e5779cde0c745e15e5bf]";
        case ADType::Faint:
            return "[ADPanelLogic.8fe4540b84d545bc261df10fadc977da]";
        case ADType::ArcheryRestart:
            return "[ADPanelLogic.55693cac7fc45ed9a05e5b7d612c004b]";
        case ADType::UnlockTreeSlot:
            return "[ADPanelLogic.6ee9da42349513a49cc021cc45863ca8]";
        default:
            return "";
    }
}

// Decides about the label only: ConfirmClick and ColourConfirm go by the table, so a type not
// named here is still held back while its entry counts.
bool ADPanel::ShowsCoolDown(ADType type) {
    return type == ADType::RefreshMission || type == ADType::Luck || type == ADType::HangDouble ||
           type == ADType::ResetBuildPoint;
}

// OnInit uses the confirm and cancel buttons without a null test, so those two paths have to match
// the form's layout.
void ADPanel::InstallField() {
    UIFormRoot::InstallField();
    Bind(m_CountText, "Rim/Confirm/Count");
    Bind(m_ConfirmButton, "Rim/Confirm");
    Bind(m_RimRectTransform, "Rim");
    Bind(m_ConfirmInfoText, "Rim/Confirm/ConfirmInfo");
    Bind(m_InfoText, "Rim/Info");
    Bind(m_CancelButton, "Rim/Cancel");
    Bind(m_ADIconBkgRectTransform, "Rim/Confirm/ADIconBkg");
}

void ADPanel::OnInit(const std::any& userData) {
    UIFormRoot::OnInit(userData);
    PinSortingOrder(kSortingOrder);
    confirmAc = {};
    cancelAc = {};
    m_ConfirmButton->onClick().AddListener([this] { ConfirmClick(); });
    m_CancelButton->onClick().AddListener([this] { CancelClick(); });
    // Lets the label be written again while the form is open, as the seconds run down.
    RegisterUIMessageReceiver("ADPanelSetAdCd", MessageReceiver::Of(this, &ADPanel::OnSetAdCd));
}

void ADPanel::OnOpen(const std::any& userData) {
    UIFormRoot::OnOpen(userData);
    ++run_;
    // The cast gives null unless the data holds an AdPara by value; a pointer to one would not
    // match.
    if (const AdPara* para = std::any_cast<AdPara>(&userData)) {
        confirmAc = para->ConfirmAction();
        cancelAc = para->CancelAction();
        ShowByType(para->AdType());
        curConfirmInfo = para->ConfirmInfo();
        // Needs curAdType from ShowByType and curConfirmInfo, so it follows both.
        SetAdCd();
        IGameMgr::Current().ChangeTimePauseState(true);
        // Buying the tree's slot plays no video.
        SetActive(m_ADIconBkgRectTransform, para->AdType() != ADType::UnlockTreeSlot);
        if (auto* label = m_ConfirmInfoText ? m_ConfirmInfoText->rectTransform() : nullptr) {
            engine::Vector2 at = label->anchoredPosition();
            label->SetAnchoredPosition({kLabelBesideIcon, at.y});
        }
        // SetAdCd leaves the colour alone while seconds remain and for types without a shown
        // cool-down, so the button is coloured here for whatever offer was opened.
        ColourConfirm();
    } else {
        engine::Log::Error("ADPanel: opened without an AdPara; nothing is offered");
    }
    GameMgr::EventLogByEventType(EventLogType::AdClick);
    PushBackKey(*this, &ADPanel::m_CancelButton);
}

void ADPanel::OnClose(const std::any& userData, const std::function<void()>& closeComplete) {
    UIFormRoot::OnClose(userData, closeComplete);
    // From here on a video still playing finds a different run_ and its answer is dropped.
    ++run_;
    confirmAc = {};
    cancelAc = {};
    // The roaming map and the duel go on with time paused.
    if (curAdType != ADType::RoamPoints && curAdType != ADType::Faint)
        IGameMgr::Current().ChangeTimePauseState(false);
}

void ADPanel::ShowByType(ADType adType) {
    engine::Log::Debug(std::string("当前广告类型为：") +
                       std::string(EnumNamesOf(adType).NameOf(static_cast<int>(adType))));
    curAdType = adType;
    if (ADMgr* mgr = ADMgr::Instance()) mgr->SetCurAd(adType);
    // The count belongs to the Luck offer alone; without a player it reads 0.
    SetActive(m_CountText, adType == ADType::Luck);
    if (adType == ADType::Luck) {
        const auto& player = PlayerLogic::Current();
        SetText(m_CountText, GameText::Format(kWho, kLuckCountKey, {player ? player->GoodRateTimes() : 0}));
    }
    if (const char* key = InfoKeyOf(adType); *key) SetText(m_InfoText, GameText::GS(key));
    if (m_InfoText) m_InfoText->SetLineSpacing(1);
}

// Grey while the current type has seconds left, white otherwise; a type missing from the table
// counts as ready.
void ADPanel::ColourConfirm() {
    auto& cds = ADMgr::AdCdDic();
    auto it = cds.find(curAdType);
    const bool waiting = it != cds.end() && it->second > 0;
    if (auto* image = m_ConfirmButton->gameObject()->GetComponent<engine::Image>())
        image->SetColor(waiting ? kGrey : engine::Color{1, 1, 1, 1});
}

// With the label text "Watch" and 12 seconds left this shows "Watch(12)". At 0 the number goes and
// the button is coloured again, which turns it white without reopening the form.
void ADPanel::SetAdCd() {
    if (!ShowsCoolDown(curAdType)) {
        SetText(m_ConfirmInfoText, curConfirmInfo);
        return;
    }
    auto& cds = ADMgr::AdCdDic();
    // The table is asked before it is indexed, so a look-up adds no entry; OnWatched starts
    // cool-downs just for types that are listed.
    const int left = cds.contains(curAdType) ? cds[curAdType] : 0;
    if (left > 0) {
        SetText(m_ConfirmInfoText, curConfirmInfo + "(" + std::to_string(left) + ")");
    } else {
        SetText(m_ConfirmInfoText, curConfirmInfo);
        ColourConfirm();
    }
}

void ADPanel::ConfirmClick() {
    PlaySound(LibSounds::NormalButton);
    auto& cds = ADMgr::AdCdDic();
    // Applies to any type with an entry, whether or not its label shows the seconds.
    if (auto it = cds.find(curAdType); it != cds.end() && it->second >= 1) {
        Toast(GameText::Format(kWho, kCoolDownToastKey, {it->second}));
        return;
    }
    // This offer needs no video: the action runs at once, and neither a cool-down nor an ad count
    // is touched.
    if (curAdType == ADType::UnlockTreeSlot) {
        std::function<void()> action = confirmAc;
        if (action) action();
        if (CoreHotFix::UI) CoreHotFix::UI->Close<ADPanel>();
        ProfileMgr::RequestSave();
        return;
    }
    // The video can end after the form has closed or opened again, so the callbacks hold a weak
    // pointer and a copy of run_ instead of the form itself.
    const int run = run_;
    std::weak_ptr<UIBase> self = weak_from_this();
    auto watched = [self, run] {
        engine::Log::Debug("AD Show Suc");
        if (auto form = LiveForm<ADPanel>(self); form && form->run_ == run) form->OnWatched();
    };
    auto failed = [self, run] {
        if (auto form = LiveForm<ADPanel>(self); form && form->run_ == run) form->OnFailed();
    };
    // Without an ad manager the request counts as failed, so the player still gets the toast.
    if (ADMgr* mgr = ADMgr::Instance())
        mgr->ShowRewardVedio(watched, failed);
    else
        failed();
}

void ADPanel::OnWatched() {
    // Action and type are copied first: the action may close this form, which empties confirmAc,
    // or open another offer, which changes the static curAdType.
    std::function<void()> action = confirmAc;
    const ADType type = curAdType;
    if (action) action();
    auto& cds = ADMgr::AdCdDic();
    // Only a type already in the table starts a cool-down.
    if (cds.contains(type)) cds[type] = ADMgr::kVideoCoolDown;
    if (const auto& player = PlayerLogic::Current()) player->AddAdTimes(type);
    if (CoreHotFix::UI) CoreHotFix::UI->Close<ADPanel>();
    if (ADMgr* mgr = ADMgr::Instance()) mgr->LoadRewardVideo();
    GameMgr::EventLogByEventType(EventLogType::AdSuc);
    // Asked for last, once the reward, the cool-down and the ad count are in place.
    ProfileMgr::RequestSave();
}

// Grants nothing and does not close the form; another video is requested so that the player can
// try again.
void ADPanel::OnFailed() {
    if (ADMgr* mgr = ADMgr::Instance()) mgr->LoadRewardVideo();
    engine::Log::Debug("AD Show Failed");
    Toast(GameText::GS(kFailedKey));
}

void ADPanel::CancelClick() {
    PlaySound(LibSounds::NormalButton);
    // Copied for the same reason as in OnWatched: closing the form empties cancelAc.
    std::function<void()> action = cancelAc;
    if (action) action();
    if (CoreHotFix::UI) CoreHotFix::UI->Close<ADPanel>();
    IGameMgr::Current().ResetPreCanExitGameState(false, false);
}

}  // namespace Halvoran
