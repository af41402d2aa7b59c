/*
 * Offers a reward for a video, first as a banner that slides in and counts down, then as a box
 * opened by clicking it. OnOpen fills both from the kOffers row of the type and starts CountDown,
 * which at zero calls Hide to slide the banner out and close the form. ConfirmAdClick plays the
 * video, and ConfirmClick grants the reward that curAdType selects. run_ goes up at each opening
 * and closing, so a routine, slide or watched video from an earlier opening has no effect. Waits
 * before later offers are handed to ADMgr.
 */
#include "game/ads/SpeedUpPanel.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "config/model/ConfigDataMgr.h"
#include "engine/core/Log.h"
#include "engine/tasks/WaitForSeconds.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/core/time/NetworkTime.h"
#include "framework/resources/ResMgr.h"
#include "framework/ui/FormsByName.h"
#include "framework/ui/UIComponent.h"
#include "framework/ui/UIFormType.h"
#include "framework/ui/game/BackKey.h"
#include "framework/ui/game/IGameMgr.h"
#include "framework/ui/game/LiveForm.h"
#include "framework/utilities/CoroutineManager.h"
#include "game/archery/Altitude.h"
#include "game/archery/ArcheryPanel.h"
#include "game/battle/MonsterFightPanel.h"
#include "game/character/ProfessionLogic.h"
#include "game/cloudgame/CloudGame_5.h"
#include "game/common/GameText.h"
#include "game/common/UiPost.h"
#include "game/core/EventLogType.h"
#include "game/core/GameMgr.h"
#include "game/core/GeneralInfoLogic.h"
#include "game/core/ProfileMgr.h"
#include "game/missions/FesDragonBoatPanel.h"
#include "game/platform/ADMgr.h"
#include "game/player/PlayerLogic.h"

namespace Halvoran {
namespace {

using Corvane::Framework::Runtime::HotFix::CoreHotFix;
using Corvane::Framework::Runtime::HotFix::UI::MessageReceiver;
using Corvane::Framework::Runtime::HotFix::UI::UIBase;
using Corvane::Framework::Runtime::HotFix::UI::UIFormType;

constexpr const char* kWho = "SpeedUpPanel";
constexpr const char* kRoutineKey = "SpeedUpPanelCountDown";
constexpr const char* kRefuseKey = "[SpeedUpPanelLogic.d0adf8fafbf20bad837811b951d6d354]";
// Counts different items held, not copies of them.
constexpr int kApoKindsFull = 8;
constexpr float kSpeedUpReward = 600;
constexpr int kAdBagSlots = 12;

// The text keys and sprite names of one ad type. A null boxTextNoSpeedUp means boxText serves in
// both cases; localizedFrame decides which ResMgr call loads the frame.
struct Offer {
    ADType type;
    const char* bannerTitle;
    const char* bannerText;
    const char* boxTitle;
    const char* boxText;
    const char* boxTextNoSpeedUp;  // the elixir's text once speed-up time has run out
    const char* accept;
    const char* icon;
    const char* frame;
    bool localizedFrame;
};

// A new offer needs a row here for its looks and a case in ConfirmClick for its reward.
const Offer kOffers[] = {
    {ADType::SpeedUp, "[SpeedUpPanelLogic.1692e35ec432fd3d8cfd8496572db2f1]",
     "[SpeedUpPanelLogic.870c4b118e1a11e824097cfd1b8231fc]",
     "[SpeedUpPanelLogic.0379048afbbf1b20136494b110ffa2d7]",
     "[SpeedUpPanelLogic.1de5ff9fc212c13e37d9f9defed66539]", nullptr,
     "[SpeedUpPanelLogic.d5128c2ff18c03d78892d5298307cbaf]", "SpeedUpIcon", "Rim_SpeedUp", true},
    {ADType::AdBag, "[SpeedUpPanelLogic.ab85e3187a116c6f82cc5678cb262d98]",
     "[SpeedUpPanelLogic.46ea0c5321a09753a7a1f05e16f2ba32]",
     "[SpeedUpPanelLogic.9700594f866b041fed434561b880298c]",
     "[SpeedUpPanelLogic.c639c85233f5ed3258d4476a599b5831]", nullptr,
     "[SpeedUpPanelLogic.15db6ea4d96cf95cf202ff889d0c71bd]", "AdBagIcon", "Rim_KuoChongXingNang", true},
    {ADType::ExpElixir, "[SpeedUpPanelLogic.54641fef3a648e41750007568a962404]",
     "[SpeedUpPanelLogic.4e60377663708bb3a3b9208fe00d02a7]",
     "[SpeedUpPanelLogic.9a174daedf0d35315e6edf8d4e4106c8]",
     "[SpeedUpPanelLogic.e9ceccca803ca4147efd368c063817a6]",
     "[SpeedUpPanelLogic.4fc028679c26b8bdd324bdb56fd6c56e]",
     "[SpeedUpPanelLogic.e8318b482b6cad902dcddd734dfb25bc]", "ExpElixirIcon", "Rim_ExpElixir", true},
    {ADType::RoamPoints, "[SpeedUpPanelLogic.2ad8cb9439386447c85799db7b928132]",
     "[SpeedUpPanelLogic.c8f3e468a2ac18984df4feed6c363ad8]",
     "[SpeedUpPanelLogic.522c6722cad3623d232157e037ba2cc2]",
     "[SpeedUpPanelLogic.cd389861e4ab7380bcbfd52bb2644fb0]", nullptr,
     "[SpeedUpPanelLogic.c0d5c9cab4f0cc5475d98b8b6796778f]", "SpeedUpIcon", "Rim_SpeedUp", true},
    {ADType::BaitCount, "[SpeedUpPanelLogic.165295f96d6ad6546bde0e077408fed4]",
     "[SpeedUpPanelLogic.66b71d21e7688de83b138c1bfdbf59d5]",
     "[SpeedUpPanelLogic.8e0fa7d9d0a2d03d6324958a8bf63595]",
     "[SpeedUpPanelLogic.8515a07174b1c8007d7dd54f929c8c03]", nullptr,
     "[SpeedUpPanelLogic.c0d5c9cab4f0cc5475d98b8b6796778f]", "ShiJianTuPian_38", "Rim_BaitCount", true},
    {ADType::ApoEquip, "[SpeedUpPanelLogic.4a523199e8d42bec6cf682baf5578c68]",
     "[SpeedUpPanelLogic.e81d814f13d45f7c9f66210296dcb760]",
     "[SpeedUpPanelLogic.1a7870824048b28852c9f00c50421f12]",
     "[SpeedUpPanelLogic.7aef7429ecf12a27b1b47eaba77d16ba]", nullptr,
     "[SpeedUpPanelLogic.f970b42727f499a5aa9cc33b147890b5]", "ShiJianTuPian_47", "Rim_ApoEquipRim", false},
};

// Gives null for a type without a row; FillByType then leaves the offer's texts and sprites as
// they were.
const Offer* OfferOf(ADType type) {
    for (const Offer& offer : kOffers)
        if (offer.type == type) return &offer;
    return nullptr;
}

// Null once the form is gone or closed. The result shares ownership, so the form stays alive while
// the caller works with it.
std::shared_ptr<SpeedUpPanel> Running(const std::weak_ptr<UIBase>& weak) {
    auto form = LiveForm<SpeedUpPanel>(weak);
    return form && form->IsOpen() ? form : nullptr;
}

}  // namespace

void SpeedUpPanel::RegisterType() {
    UIFormType::Register<SpeedUpPanel>();
}

// Marks the last seconds in red: 6 comes out plain, 5 wrapped in a colour tag.
std::string SpeedUpPanel::CountText(int count) {
    if (count >= 6) return std::to_string(count);
    return "<color=#FF6161>" + std::to_string(count) + "</color>";
}

// A speed of 2.5 gives 1000 with speed-up time left and 500 without; a speed of 0 still gives 1.
double SpeedUpPanel::ExpElixirReward(double expIncSpeed, bool speedUpLeft) {
    return std::max(1.0, expIncSpeed * (speedUpLeft ? 400 : 200));
}

// True when something beneath the form, or the offer's own feature, runs with time paused; OnClose
// then leaves the clock alone. A new mode that relies on paused time has to be added here, or
// closing this form would set time going under it.
bool SpeedUpPanel::KeepsTimePaused(ADType type) {
    return FormsByName::IsOpen("SurvivePanel") || FormsByName::IsOpen("RoamPanel") ||
           type == ADType::BaitCount || type == ADType::ApoEquip || CloudGame_5::IsInCloudGame ||
           MonsterFightPanel::IsInCloudGame || ArcheryPanel::IsInArchery || Altitude::IsInAltitude ||
           FormsByName::IsOpen("FindPetPanel") || FormsByName::IsOpen("ShopPanel") ||
           FesDragonBoatPanel::IsInFesDB;
}

// The banner's button and its RectTransform are two components of the same object, hence the
// repeated path. OnInit uses the three buttons without a null test, so their paths have to match
// the layout.
void SpeedUpPanel::InstallField() {
    UIFormRoot::InstallField();
    Bind(m_ShowButton, "Show");
    Bind(m_ShowRectTransform, "Show");
    Bind(m_ShowTitleText, "Show/ShowTitle");
    Bind(m_ShowDescText, "Show/ShowDesc");
    Bind(m_CountdownText, "Show/Countdown");
    Bind(m_ConfirmBkgRectTransform, "ConfirmBkg");
    Bind(m_RimImage, "ConfirmBkg/Rim");
    Bind(m_TitleText, "ConfirmBkg/Rim/Title");
    Bind(m_DescText, "ConfirmBkg/Rim/Desc");
    Bind(m_IconImage, "ConfirmBkg/Rim/imgTip/Icon");
    Bind(m_AdImageImage, "ConfirmBkg/Rim/Options/Confirm/AdImage");
    Bind(m_ConfirmButton, "ConfirmBkg/Rim/Options/Confirm");
    Bind(m_ConfirmInfoText, "ConfirmBkg/Rim/Options/Confirm/ConfirmInfo");
    Bind(m_CancelButton, "ConfirmBkg/Rim/Options/Cancel");
    Bind(m_CancelInfoText, "ConfirmBkg/Rim/Options/Cancel/CancelInfo");
}

void SpeedUpPanel::OnInit(const std::any& userData) {
    UIFormRoot::OnInit(userData);
    PinSortingOrder(kSortingOrder);
    m_ShowButton->onClick().AddListener([this] { ShowClick(); });
    m_ConfirmButton->onClick().AddListener([this] { ConfirmAdClick(); });
    m_CancelButton->onClick().AddListener([this] { CancelClick(); });
    // Makes CloseAndReset do nothing until OnOpen has really put an offer on show.
    isOpen = false;
    curAdType = ADType::None;
    RegisterUIMessageReceiver("SpeedUpPanelCloseAndReset",
                              MessageReceiver::Of(this, &SpeedUpPanel::OnCloseAndReset));
}

void SpeedUpPanel::OnOpen(const std::any& userData) {
    UIFormRoot::OnOpen(userData);
    ++run_;
    // No offer over this window: the form closes again at once, before it starts a countdown or
    // registers a back key.
    if (FormsByName::IsOpen("BeginWnd")) {
        CloseForm();
        return;
    }
    const ADType* type = std::any_cast<ADType>(&userData);
    const auto& player = PlayerLogic::Current();
    // Refused as well when the data is not an ADType, or while the player is in samsara with the
    // survive panel open. isOpen is not set on this path.
    if (!type || (FormsByName::IsOpen("SurvivePanel") && player && player->IsInSamsara())) {
        CloseForm();
    } else {
        FillByType(*type);
        isOpen = true;
        SetActive(m_ConfirmBkgRectTransform, false);
        // Slides in from the hidden position, where OnClose puts the banner back.
        engine::DOAnchorPosX(m_ShowRectTransform, kShownX, 0.5f).SetEase(engine::Ease::Linear);
        count_ = kCountdown;
        SetText(m_CountdownText, CountText(count_));
        // The routine gets this opening's run_, and a fixed key by which OnClose can stop it.
        CoroutineManager::Run(kRoutineKey, CountDown(weak_from_this(), run_));
    }
    PushBackKey(*this, &SpeedUpPanel::m_CancelButton);
}

void SpeedUpPanel::OnClose(const std::any& userData, const std::function<void()>& closeComplete) {
    UIFormRoot::OnClose(userData, closeComplete);
    ++run_;
    CoroutineManager::StopSpecificCoroutine(kRoutineKey);
    SetActive(m_ConfirmBkgRectTransform, false);
    if (m_ShowRectTransform) {
        // The slide has to be stopped before the position is set, or a running tween would go on
        // moving the banner.
        engine::DOKill(m_ShowRectTransform);
        m_ShowRectTransform->SetAnchoredPosition({kHiddenX, kHiddenY});
    }
    if (ADMgr* mgr = ADMgr::Instance()) {
        mgr->SetIsShowSpeedUpAd(false);
        mgr->SetCurAd(ADType::None);
    }
    isOpen = false;
    // Uses curAdType, which closing does not clear.
    if (!KeepsTimePaused(curAdType)) IGameMgr::Current().ChangeTimePauseState(false);
}

void SpeedUpPanel::FillByType(ADType type) {
    curAdType = type;
    const Offer* offer = OfferOf(type);
    if (offer) {
        const auto& player = PlayerLogic::Current();
        const bool speedUpLeft = player && player->SpeedUpLeftTime() > 0;
        SetText(m_ShowTitleText, GameText::GS(offer->bannerTitle));
        SetText(m_ShowDescText, GameText::GS(offer->bannerText));
        SetText(m_TitleText, GameText::GS(offer->boxTitle));
        // Only the elixir has a second text; its reward halves without speed-up time, from a
        // factor of 400 to 200.
        SetText(m_DescText, GameText::GS(offer->boxTextNoSpeedUp && !speedUpLeft ? offer->boxTextNoSpeedUp
                                                                                 : offer->boxText));
        SetText(m_ConfirmInfoText, GameText::GS(offer->accept));
        SetText(m_CancelInfoText, GameText::GS(kRefuseKey));
        if (ResMgr* res = ResMgr::Instance()) {
            res->SetSpriteHelp(m_IconImage, offer->icon);
            if (offer->localizedFrame)
                res->SetLocalizedSprite(m_RimImage, offer->frame, true);
            else
                res->SetSpriteHelp(m_RimImage, offer->frame);
        }
    }
    SetActive(m_ConfirmInfoText, true);
    SetActive(m_AdImageImage, true);
    SetText(m_CountdownText, std::to_string(kCountdown));
}

// Takes one off the count per second of unpaused play. The form is looked up again after each
// wait, as it may have closed meanwhile, and is released before the next one, so a waiting routine
// does not keep it alive.
engine::Routine SpeedUpPanel::CountDown(std::weak_ptr<UIBase> weak, int run) {
    while (true) {
        co_yield engine::WaitForSeconds(1);
        auto form = Running(weak);
        // A form that was closed and opened again has a countdown of its own, so this older one
        // ends.
        if (!form || form->run_ != run) co_return;
        // A paused game (the box open, or a paused feature beneath) holds the count.
        if (GameMgr::HasInstance() && GameMgr::Instance()->GetTimeState() == TimeState::Pause) continue;
        --form->count_;
        form->SetText(form->m_CountdownText, CountText(form->count_));
        if (form->count_ <= 0) {
            form->Hide();
            co_return;
        }
    }
}

// The form closes only when the slide out has finished.
void SpeedUpPanel::Hide() {
    std::weak_ptr<UIBase> self = weak_from_this();
    const int run = run_;
    engine::DOAnchorPosX(m_ShowRectTransform, kHiddenX, 0.7f).OnComplete([self, run] {
        auto form = LiveForm<SpeedUpPanel>(self);
        // The form may have closed, or opened for another offer, during the 0.7 seconds of the
        // slide; that opening must not be closed from here.
        if (!form || form->run_ != run) return;
        if (ADMgr* mgr = ADMgr::Instance()) {
            // Both waits are set whatever the offer was, unlike in ResetShowTime, which sets just
            // the one of the current type.
            mgr->SetShowSpeedUpAdTime(60);
            mgr->SetShowExpLixirCD(300);
        }
        form->CloseForm();
    });
}

bool SpeedUpPanel::BoxShown() const {
    return m_ConfirmBkgRectTransform && m_ConfirmBkgRectTransform->gameObject()->activeSelf();
}

void SpeedUpPanel::ShowClick() {
    if (curAdType == ADType::ApoEquip) {
        const auto& player = PlayerLogic::Current();
        // With 7 kinds held the box still opens, with 8 the toast appears. The test comes before
        // time is paused, so a refused click leaves the banner counting down.
        if (player && static_cast<int>(player->ApoItems().size()) >= kApoKindsFull) {
            Toast(GameText::GS(kApoFullKey));
            return;
        }
    }
    // Pausing is also what holds CountDown, so the banner does not run out while the box is being
    // read.
    IGameMgr::Current().ChangeTimePauseState(true);
    SetActive(m_ConfirmBkgRectTransform, true);
}

void SpeedUpPanel::ConfirmAdClick() {
    auto* network = NetworkTime::GetInstance();
    // Without a NetworkTime the connection is taken as present and the video is tried.
    if (network && !network->HasInternet()) {
        Toast(GameText::GS(kNoNetworkKey));
        return;
    }
    std::weak_ptr<UIBase> self = weak_from_this();
    const int run = run_;
    // Grants the reward before closing, while curAdType still names this offer. If the form has
    // closed since the request, nothing is granted.
    auto watched = [self, run] {
        auto form = LiveForm<SpeedUpPanel>(self);
        if (!form || form->run_ != run) return;
        form->ConfirmClick();
        form->CloseForm();
        if (ADMgr* mgr = ADMgr::Instance()) mgr->LoadRewardVideo();
        GameMgr::EventLogByEventType(EventLogType::AdSuc);
    };
    // Does not depend on the form, so the toast comes even after it has closed. An open box stays
    // open for another try.
    auto failed = [] {
        Toast(GameText::GS(kFailedKey));
        if (ADMgr* mgr = ADMgr::Instance()) mgr->LoadRewardVideo();
    };
    if (ADMgr* mgr = ADMgr::Instance())
        mgr->ShowRewardVedio(watched, failed);
    else
        failed();
}

// Gives the reward of the current type, then counts the ad and asks for a save. The form is left
// open; the caller closes it.
void SpeedUpPanel::ConfirmClick() {
    const auto& player = PlayerLogic::Current();
    ADMgr* mgr = ADMgr::Instance();
    // Without a player or an ad manager nothing is granted, counted or saved.
    if (!player || !mgr) return;
    switch (curAdType) {
        case ADType::SpeedUp:
            // Replaces the time left and does not add to it: with 100 left the player has 600
            // afterwards, not 700.
            player->SetSpeedUpLeftTime(kSpeedUpReward);
            mgr->SetShowSpeedUpAdTime(60);
            Post("ChangePanelChangeSpeedUpTimeState", std::any(true));
            break;
        case ADType::AdBag:
            player->SetHasAdBag(true);
            player->SetBagSlotCount(player->BagSlotCount() + kAdBagSlots);
            // Both messages follow the new slot count, so a receiver that reads it finds the 12
            // added slots.
            Post("AirBagSpawnChangePage", std::any(1));
            Post("AirBagRefreshSlotInfo");
            mgr->SetShowAdBagTime(60);
            break;
        case ADType::ExpElixir:
            // Speed-up time is read at the moment of the reward, so if it ran out after the box
            // was filled, the smaller factor applies.
            player->AddExp(ExpElixirReward(player->GetCurValue(Config::AttributeType::ExpIncSpeed),
                                           player->SpeedUpLeftTime() > 0));
            // Taking the elixir puts off the speed-up offer as well as the next elixir.
            mgr->SetShowSpeedUpAdTime(60);
            mgr->SetShowExpLixirCD(300);
            player->SetLeftWatchExpAdCountCurDay(player->LeftWatchExpAdCountCurDay() - 1);
            if (auto* network = NetworkTime::GetInstance())
                player->SetLastWatchExpAdTime(network->GetCurrentTime());
            mgr->SetShowExpLixirAdCd(mgr->ShowExpLixirAdCd() - 1);
            break;
        case ADType::RoamPoints:
            // Fills the points up to the maximum, however many were left.
            player->SetRoamPoints(PlayerLogic::kMaxRoamPoints);
            break;
        case ADType::BaitCount:
            // The bait is not kept here; the message leaves the refill to its receiver.
            Post("FishingPanelRecoverBaitCount");
            break;
        case ADType::ApoEquip: {
            // The ids already held go into the draw together with the profession, which is 0 when
            // the player has none.
            std::vector<int32_t> held;
            for (const auto& [id, count] : player->ApoItems()) held.push_back(id);
            const int pro = player->Profession() ? player->Profession()->Id() : 0;
            // An exception from the draw is logged and goes no further, so the ad is still counted
            // and the caller can still close the form. An id of 0 or below adds no item.
            try {
                if (const int32_t id = ConfigDataMgr::GetRandApoEquipId(pro, held); id > 0)
                    player->AddApoItem(id, 1, true);
            } catch (const std::exception& e) {
                engine::Log::Error(std::string("SpeedUpPanel: ") + e.what());
            }
            break;
        }
        default:
            break;
    }
    // Reached by types without a case above too, so their ads are counted as well.
    if (auto account = GeneralInfoLogic::Instance()) account->AddAdTimes(curAdType);
    ProfileMgr::RequestSave();
}

void SpeedUpPanel::CancelClick() {
    // Marks the close as the player's own choice, which gives the speed-up offer a wait of 50 in
    // place of 60.
    CloseAndReset(true);
    IGameMgr::Current().ResetPreCanExitGameState(false, false);
}

// Ignored unless an offer is on show, so a late or repeated request does not set the waits again.
// They are set before the form closes.
void SpeedUpPanel::CloseAndReset(bool isActiveClose) {
    if (!isOpen) return;
    ResetShowTime(isActiveClose);
    CloseForm();
}

// Sets the wait that belongs to the current type. Roam points, bait and apo equipment have none
// here, so closing those offers changes nothing in ADMgr's waits.
void SpeedUpPanel::ResetShowTime(bool isActiveClose) {
    ADMgr* mgr = ADMgr::Instance();
    if (!mgr) return;
    if (curAdType == ADType::SpeedUp) mgr->SetShowSpeedUpAdTime(isActiveClose ? 50 : 60);
    if (curAdType == ADType::AdBag) mgr->SetShowAdBagTime(30);
    if (curAdType == ADType::ExpElixir) mgr->SetShowExpLixirCD(300);
}

// Only asks the UI to close the form; stopping the countdown, hiding the banner and resuming time
// happen in OnClose.
void SpeedUpPanel::CloseForm() {
    if (CoreHotFix::UI) CoreHotFix::UI->Close<SpeedUpPanel>();
}

}  // namespace Halvoran
