/*
 * Runs the title page in two stages: OnInit shows the foreign layout, a tap on it swaps in the
 * domestic one and opens the save choice, and a tap on the domestic one opens that choice again.
 * Game time stands still from OnOpen to OnClose. Closing also decides the offline reward, which
 * either goes to OfflinePanel or is settled at once with nothing granted. The reward wait and the
 * event reload are tasks nobody awaits, so each deals with its own failures.
 */
#include "game/mainui/BeginPage.h"

#include <exception>
#include <memory>
#include <string>
#include <typeinfo>

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/tasks/NextFrame.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/core/CoreMain.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/core/time/NetworkTime.h"
#include "framework/localization/LocalizationComponent.h"
#include "framework/resources/ResMgr.h"
#include "framework/setting/SettingComponent.h"
#include "framework/ui/FormsByName.h"
#include "framework/ui/MessageReceiver.h"
#include "framework/ui/UIComponent.h"
#include "framework/ui/UIFormType.h"
#include "framework/ui/game/IGameMgr.h"
#include "game/core/GameMgr.h"
#include "game/core/GameMgrHooks.h"
#include "game/core/ProfileMgr.h"
#include "game/items/ManualType.h"
#include "game/mainui/AntiAddictionMask.h"
#include "game/mainui/AuthenticationPanel.h"
#include "game/platform/ADMgr.h"
#include "game/player/PlayerLogic.h"

namespace Halvoran {
namespace {

using Corvane::Framework::Runtime::CoreMain;
using Corvane::Framework::Runtime::HotFix::CoreHotFix;
using Corvane::Framework::Runtime::HotFix::UI::MessageReceiver;
using Corvane::Framework::Runtime::HotFix::UI::UIFormType;
using Corvane::Framework::Runtime::Localization::Language;

constexpr float kDriftDistance = 670;
constexpr float kDriftSeconds = 5;

bool OpenByName(const char* name, const std::any& para = {}) {
    return FormsByName::Open("BeginPage", name, para);
}

// A hook, when set, replaces the real network clock completely; its answer is not combined with
// the clock's.
bool HasInternet() {
    return GameMgrHooks::hasInternet ? GameMgrHooks::hasInternet()
                                     : NetworkTime::GetInstance()->HasInternet();
}

// Tells the game manager that the offline reward is over. Paths that do not end in OfflinePanel
// must come here, because saves are refused while the reward is still open.
void SettleOffline() {
    GameMgr::Instance()->SetGotOfflineOver(true);
}

// One round takes two tweens of 5 seconds. With startX 100 the boat glides to 770, jumps to -570
// and glides back to 100, where the next round starts. Both legs cover 670 units in the same time,
// so the speed does not change at the jump.
void Drift(engine::Ref<engine::RectTransform> boat, float startX) {
    engine::RectTransform* rt = boat.Get();
    if (!rt) return;
    engine::DOAnchorPosX(rt, startX + kDriftDistance, kDriftSeconds)
        .SetEase(engine::Ease::Linear)
        .SetTarget(boat)
        .OnComplete([boat, startX] {
            // Resolved anew because the boat may have gone during the first leg; the round then
            // simply ends.
            engine::RectTransform* back = boat.Get();
            if (!back) return;
            back->SetAnchoredPosition({startX - kDriftDistance, back->anchoredPosition().y});
            engine::DOAnchorPosX(back, startX, kDriftSeconds)
                .SetEase(engine::Ease::Linear)
                .SetTarget(boat)
                .OnComplete([boat, startX] { Drift(boat, startX); });
        });
}

}  // namespace

// Also registers the templates of the two components that InstallField binds as widgets, so one
// call covers the page and its parts.
void BeginPage::RegisterType() {
    UIFormType::Register<BeginPage>();
    AntiAddictionMask::RegisterTemplate();
    AuthenticationPanel::RegisterTemplate();
}

// Some paths are bound twice because different components of the same object are needed:
// "ManualEntry" as button and rectangle, "ClickTip" as rectangle and text. An empty path means the
// page's own object.
void BeginPage::InstallField() {
    UIFormRoot::InstallField();
    Bind(m_ForeignBkgMaskButton, "ForeignLoading/ForeignBkgMask");
    Bind(m_BeginPageRectTransform, "");
    Bind(m_ChuanRectTransform, "DomesticLoading/Chuan");
    Bind(m_ClickTipRectTransform, "ClickTip");
    Bind(m_AntiAddictionMaskRectTransform, "AntiAddictionMask");
    BindWidget(m_AntiAddictionMaskAntiAddictionMask, "AntiAddictionMask");
    BindWidget(m_AuthenticPageAuthenticationPanel, "AuthenticPage");
    Bind(m_PersonImage, "DomesticLoading/Feijian/Person");
    Bind(m_LogoRectTransform, "DomesticLoading/Logo");
    Bind(m_FeijianRectTransform, "DomesticLoading/Feijian");
    Bind(m_ManualEntryButton, "ManualEntry");
    Bind(m_ManualEntryRectTransform, "ManualEntry");
    Bind(m_AchieveEntryButton, "AchieveEntry");
    Bind(m_Logo_TCRectTransform, "DomesticLoading/Logo_TC");
    Bind(m_ClickTipText, "ClickTip");
    Bind(m_ForeignLoadingRectTransform, "ForeignLoading");
    Bind(m_DomesticLoadingRectTransform, "DomesticLoading");
    Bind(m_PrivicayButton, "Privicay");
    Bind(m_AgreePrivicayTogToggle, "Privicay/AgreePrivicayTog");
    Bind(m_BkgMaskButton, "DomesticLoading/Bkg/BkgMask");
}

void BeginPage::OnInit(const std::any& userData) {
    UIFormRoot::OnInit(userData);
    PinSortingOrder(kSortingOrder);
    // Falls back to 30 frames per second when the player has stored no choice.
    if (CoreMain::Setting) CoreMain::Setting->SetFrameRate(engine::PlayerPrefs::GetInt("FrameRate", 30));
    m_BkgMaskButton->onClick().AddListener([this] { OnSecondTap(); });
    m_ForeignBkgMaskButton->onClick().AddListener([this] { OnFirstTap(); });
    m_ManualEntryButton->onClick().AddListener([this] { OnManualEntry(); });
    m_AchieveEntryButton->onClick().AddListener([this] { OnAchieveEntry(); });
    RegisterUIMessageReceiver("BeginPageHideInfo", MessageReceiver::Of(this, &BeginPage::HideInfo));
    // Only a bool of true asks for a reload; an empty parameter or one of another type gives null
    // here and is ignored.
    const bool* reload = std::any_cast<bool>(&userData);
    if (reload && *reload) ReloadEvents().Forget();
    // At most one logo is switched on. Without a localization component the language is
    // Unspecified and both stay off, as they do for languages other than the two Chinese ones. The
    // logos sit under "DomesticLoading", so even the chosen one appears only after the first tap.
    const Language language = CoreMain::Loc ? CoreMain::Loc->GetLanguage() : Language::Unspecified;
    SetActive(m_LogoRectTransform, language == Language::ChineseSimplified);
    SetActive(m_Logo_TCRectTransform, language == Language::ChineseTraditional);
    m_AntiAddictionMaskAntiAddictionMask->Init();
    SetActive(m_ForeignLoadingRectTransform, true);
    SetActive(m_DomesticLoadingRectTransform, false);
    SetActive(m_PrivicayButton, false);
}

void BeginPage::OnOpen(const std::any& userData) {
    UIFormRoot::OnOpen(userData);
    // Paired with the call in OnClose that lets time run again.
    IGameMgr::Current().ChangeTimePauseState(true);
    m_ClickTipRectTransform->SetAnchoredPosition({0, -666});
    if (CoreMain::Loc) SetText(m_ClickTipText, CoreMain::Loc->GS(kClickTipKey));
}

void BeginPage::OnClose(const std::any& userData, const std::function<void()>& closeComplete) {
    UIFormRoot::OnClose(userData, closeComplete);
    IGameMgr::Current().ChangeTimePauseState(false);
    const std::shared_ptr<PlayerLogic>& saved = ProfileMgr::Instance()->PlayerSave();
    // Waiting makes sense only for a saved character who is alive and not in samsara, and while no
    // guide is open. In the other cases, a missing save included, the reward is settled right
    // away.
    if (!FormsByName::IsOpen("GuidePanel") && saved && !saved->IsDead() && !saved->IsInSamsara())
        WaitOfflineReward().Forget();
    else
        SettleOffline();
}

// Reached through the "BeginPageHideInfo" message that OnInit subscribes to, so other forms can
// clear the title decoration without knowing this page.
void BeginPage::HideInfo() {
    SetActive(m_LogoRectTransform, false);
    SetActive(m_Logo_TCRectTransform, false);
    SetActive(m_FeijianRectTransform, false);
    SetActive(m_ClickTipRectTransform, false);
}

// The boat's position at this moment becomes the centre of its drift, so it should still be where
// the layout put it.
void BeginPage::Move() {
    Drift(engine::Ref<engine::RectTransform>(m_ChuanRectTransform),
          m_ChuanRectTransform->anchoredPosition().x);
}

// Polls once per frame until there is network time or the limit is reached. It starts while the
// page is closing and uses none of the page's widgets, so it does not depend on them still being
// there.
engine::Task<> BeginPage::WaitOfflineReward() {
    double waited = 0;
    while (!HasInternet()) {
        if (waited >= kInternetWaitSeconds) {
            // Waiting on would refuse every save of this session; the stamp of the next save starts the
            // next offline span, so nothing is paid twice.
            engine::Log::Warning(
                "BeginPage: no network time; the offline reward is settled as nothing granted");
            SettleOffline();
            co_return;
        }
        co_await engine::NextFrame();
        // Counted in unscaled time, so a paused or slowed game clock cannot stretch the wait.
        waited += engine::Time::unscaledDeltaTime();
    }
    // When the panel cannot be opened nobody else would finish the reward, so it is settled here.
    if (!OpenByName("OfflinePanel")) SettleOffline();
}

// Handles the tap on the foreign layout, the only one visible after OnInit. Besides swapping the
// layouts it asks for the network time, which gives the clock a head start on the wait that
// OnClose may begin, and sets up the ads.
void BeginPage::OnFirstTap() {
    SetActive(m_ManualEntryRectTransform, true);
    SetActive(m_AchieveEntryButton, true);
    engine::PlayerPrefs::Save();
    OpenByName("ChooseSavePanel");
    SetActive(m_DomesticLoadingRectTransform, true);
    SetActive(m_ForeignLoadingRectTransform, false);
    if (GameMgrHooks::refreshNetworkTime)
        GameMgrHooks::refreshNetworkTime();
    else
        NetworkTime::GetInstance()->RefreshTime();
    ADMgr::Instance()->InitAds();
}

void BeginPage::OnSecondTap() {
    SetActive(m_ManualEntryRectTransform, true);
    SetActive(m_AchieveEntryButton, true);
    // Locked before its state is stored, so the player can no longer change the toggle away from
    // the recorded answer.
    m_AgreePrivicayTogToggle->SetInteractable(false);
    // Stored as 1 or 0, and the Save that follows writes it out before the next panel opens.
    engine::PlayerPrefs::SetInt("AgreedPrivicay", m_AgreePrivicayTogToggle->isOn() ? 1 : 0);
    engine::PlayerPrefs::Save();
    OpenByName("ChooseSavePanel");
}

void BeginPage::OnManualEntry() {
    OpenByName("ItemManual", std::any(ManualType::Equip));
}

void BeginPage::OnAchieveEntry() {
    OpenByName("AchieveWnd");
}

// OnInit forgets this task, so an exception would reach no caller; it is logged here and the page
// carries on.
engine::Task<> BeginPage::ReloadEvents() {
    try {
        auto load = ResMgr::Instance()->LoadEvent();
        co_await load;
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("BeginPage: the event libraries did not reload: ") + e.what());
    }
}

}  // namespace Halvoran
