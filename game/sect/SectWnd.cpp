/*
 * Runs the sect window, which shows one of two faces: the search for a sect, or the sect the
 * player belongs to. A search plays an animation, fills previousSectUIs with candidate rows and
 * starts a routine that polls them until the player has joined or no row has a place left, after
 * which a waiting time begins. isInChooseSect tells a later opening that such a choice is still
 * running and that the saved candidates should be restored. Tweens, tasks and listeners can
 * outlast the window, so they hold weak references and check them before touching it.
 */
#include "game/sect/SectWnd.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "config/model/ConfigDataMgr.h"
#include "config/tables/MissionEnums.h"
#include "config/tables/ShopEnums.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/io/Random.h"
#include "engine/tasks/WaitForSecondsRealtime.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/ScrollRect.h"
#include "framework/audio/LibSounds.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/resources/ResMgr.h"
#include "framework/ui/MessageReceiver.h"
#include "framework/ui/UIComponent.h"
#include "framework/ui/UIFormType.h"
#include "framework/ui/UITemplateLoader.h"
#include "framework/ui/game/LiveForm.h"
#include "framework/utilities/CoroutineManager.h"
#include "game/common/BagCommon.h"
#include "game/common/GameText.h"
#include "game/common/TipPara.h"
#include "game/common/UiPost.h"
#include "game/core/EventLogType.h"
#include "game/core/GameMgr.h"
#include "game/core/PlayedTime.h"
#include "game/core/ProfileMgr.h"
#include "game/home/FindPetPanel.h"
#include "game/items/ItemEnum.h"
#include "game/mainui/ConfirmPanel.h"
#include "game/mainui/ProcessAni.h"
#include "game/mainui/ProcessPara.h"
#include "game/mainui/WndName.h"
#include "game/missions/GuidePanel.h"
#include "game/missions/GuideType.h"
#include "game/missions/HarmonicsUI.h"
#include "game/missions/MissionLogic.h"
#include "game/player/PlayerLogic.h"
#include "game/sect/ConfirmRefreshPanel.h"
#include "game/sect/PreviousSectUI.h"
#include "game/sect/SectBuildPanel.h"
#include "game/sect/SectChallengePanel.h"
#include "game/sect/SectFacilityLogic.h"
#include "game/sect/SectFacilityPanel.h"
#include "game/sect/SectFairyland.h"
#include "game/sect/SectHallPanel.h"
#include "game/sect/SectInfoDetail.h"
#include "game/sect/SectLogic.h"
#include "game/sect/SectUIParam.h"
#include "game/shop/ShopPanel.h"

namespace Halvoran {
namespace {

using Corvane::Framework::Runtime::Audio::LibSounds;
using Corvane::Framework::Runtime::HotFix::CoreHotFix;
using Corvane::Framework::Runtime::HotFix::UI::MessageReceiver;
using Corvane::Framework::Runtime::HotFix::UI::OpenMode;
using Corvane::Framework::Runtime::HotFix::UI::UIFormType;
using Corvane::Framework::Runtime::HotFix::UI::UITemplateLoader;
using namespace BagCommon;

constexpr const char* kContributionKey = "[SectWnd.4c3b6f0e2a9d1e7b8f5a6c2d9e0b1a37]";
constexpr const char* kReadyKey = "[SectWnd.7d2e9a1c4b6f3e8d0a5c7b9e1f2d4a68]";
constexpr const char* kWaitCaptionKey = "[SectWnd.1a9f8e7d6c5b4a3f2e1d0c9b8a7f6e55]";
constexpr const char* kWaitTimerKey = "[SectWnd.b3c4d5e6f7a8b9c0d1e2f3a4b5c6d7e8]";
constexpr const char* kCdFormatKey = "[SectWnd.e5f6a7b8c9d0e1f2a3b4c5d6e7f8a9b0]";
constexpr const char* kSeekAgainKey = "[SectWnd.9c8b7a6f5e4d3c2b1a0f9e8d7c6b5a41]";
constexpr const char* kFoundKey = "[SectWnd.2f4e6d8c0b1a3f5e7d9c1b3a5f7e9d0c]";
constexpr const char* kLeaveKey = "[SectWnd.6a1b2c3d4e5f6a7b8c9d0e1f2a3b4c5d]";
constexpr const char* kRenownShortKey = "[SectWnd.0d9c8b7a6f5e4d3c2b1a0f9e8d7c6b5a]";
constexpr const char* kFindSprite = "Xun";
constexpr const char* kRowTemplate = "ui/PreviousSectUI.json";

// An unknown standpoint gives an empty name, which ShowSprite takes as a reason to leave the
// picture alone.
const char* StandPointPanel(Config::StandPoint sp) {
    switch (sp) {
        case Config::StandPoint::Justice:
            return "ZhengPaiMianBan";
        case Config::StandPoint::Normal:
            return "ZhongLiMianBan";
        case Config::StandPoint::Evil:
            return "XiePaiMianBan";
        default:
            return "";
    }
}

// Without a resource manager, an image or a name, the image keeps the sprite it has.
void ShowSprite(engine::Image* image, const std::string& name) {
    ResMgr* res = ResMgr::Instance();
    if (res && image && !name.empty()) res->SetSpriteHelp(image, name);
}

// With zero or negative seconds the alpha is set at once and no tween is started; red, green and
// blue are kept.
void FadeTo(engine::Image* image, float alpha, float seconds) {
    if (!image) return;
    if (seconds <= 0) {
        engine::Color c = image->color();
        c.a = alpha;
        image->SetColor(c);
        return;
    }
    engine::DOFade(image, alpha, seconds).SetEase(engine::Ease::InBack);
}

}  // namespace

void SectWnd::RegisterType() {
    UIFormType::Register<SectWnd>();
    UIFormType::Register<SectHallPanel>();
    UIFormType::Register<SectChallengePanel>();
    UIFormType::Register<SectInfoDetail>();
    UIFormType::Register<SectBuildPanel>();
    UIFormType::Register<SectFacilityPanel>();
    UIFormType::Register<SectFairyland>();
}

void SectWnd::InstallField() {
    UIFormRoot::InstallField();
    Bind(m_OutSect, "OutSect");
    Bind(m_InSect, "InSect");
    Bind(m_FindSectButton, "OutSect/Content/FindSect");
    // Button and image sit on the same object, so switching the button's object off hides this
    // image as well.
    Bind(m_FindSectImage, "OutSect/Content/FindSect");
    Bind(m_FindSectRing, "OutSect/Content/FindSect/Xun_Quan");
    Bind(m_RefreshTimerImage, "OutSect/Content/RefreshTimer");
    Bind(m_TimeDesText, "OutSect/Content/RefreshTimer/TimeDes");
    Bind(m_TimerText, "OutSect/Content/RefreshTimer/Timer");
    Bind(m_TimerRing, "OutSect/Content/RefreshTimer/Hei_Quan");
    Bind(m_PreviousSView, "OutSect/PreviousSView");
    Bind(m_PreviousContent, "OutSect/PreviousSView/Viewport/PreviousContent");
    Bind(m_RefreshSectButton, "OutSect/PreviousSView/RefreshSect");
    Bind(m_Character, "OutSect/Character");
    Bind(m_CharacterText, "OutSect/Character/RefreshTime/Time");
    Bind(m_LeftInfoBkg, "InSect/LeftInfoBkg");
    Bind(m_NameText, "InSect/LeftInfoBkg/Name");
    Bind(m_ContributionText, "InSect/LeftInfoBkg/SectContribution");
    Bind(m_BuffInfoText, "InSect/LeftInfoBkg/BuffInfoList");
    Bind(m_SectImg, "InSect/LeftInfoBkg/LeftSectImg/SectImg");
    Bind(m_SectLvText, "InSect/LeftInfoBkg/LeftSectImg/SectLv");
    Bind(m_DefectionButton, "InSect/Defection");
    Bind(m_EffectText, "InSect/Effect");
    Bind(m_btnLibraryButton, "InSect/InSectBkg/Library/btnLibrary");
    Bind(m_LibraryLvText, "InSect/InSectBkg/Library/btnLibrary/LibraryLv");
    Bind(m_LibraryBuild, "InSect/InSectBkg/Library/LibraryBuild");
    Bind(m_btnMissionButton, "InSect/InSectBkg/Mission/btnMission");
    Bind(m_MissionLvText, "InSect/InSectBkg/Mission/btnMission/MissionLv");
    Bind(m_MissionBuild, "InSect/InSectBkg/Mission/MissionBuild");
    Bind(m_btnChallengeButton, "InSect/InSectBkg/Challenge/btnChallenge");
    Bind(m_ChallengeLvText, "InSect/InSectBkg/Challenge/btnChallenge/ChallengeLv");
    Bind(m_ChallengeBuild, "InSect/InSectBkg/Challenge/ChallengeBuild");
    Bind(m_btnSecretAreaButton, "InSect/InSectBkg/SecretArea/btnSecretArea");
    Bind(m_SecretAreaLvText, "InSect/InSectBkg/SecretArea/btnSecretArea/SecretAreaLv");
    Bind(m_SecretBuild, "InSect/InSectBkg/SecretArea/SecretBuild");
    Bind(m_btnFairylandButton, "InSect/InSectBkg/Fairyland/btnFairyland");
    Bind(m_ReadyArea, "InSect/ReadyArea");
    Bind(m_DoArea, "InSect/DoArea");
}

// The actions passed in hold a bare window pointer. They are safe to run only because the listener
// first checks through the weak reference that the form is still live, so such actions should not
// be hooked up past this helper. A missing button is skipped.
void SectWnd::Button(engine::Button* button, std::function<void()> action, bool sound) {
    if (!button) return;
    std::weak_ptr<UIBase> weak = weak_from_this();
    button->onClick().AddListener([weak, action = std::move(action), sound] {
        auto self = LiveForm<SectWnd>(weak);
        if (!self) return;
        if (sound) PlaySound(LibSounds::NormalButton);
        action();
    });
}

void SectWnd::OnInit(const std::any& userData) {
    UIFormRoot::OnInit(userData);
    PinSortingOrder(kSortingOrder);
    Button(m_FindSectButton, [this] { FindSect(); });
    Button(m_DefectionButton, [this] { Defect(); });
    Button(m_btnLibraryButton, [this] { OpenLibrary(); });
    // The fairyland button sounds after its form is asked for.
    Button(
        m_btnFairylandButton, [this] { OpenFairyland(); }, false);
    Button(m_btnSecretAreaButton, [this] { OpenFindPet(); });
    Button(m_btnChallengeButton, [this] { OpenHall(); });
    Button(m_btnMissionButton, [this] { OpenMission(); });
    Button(m_RefreshSectButton, [this] { OpenRefreshDialog(); });
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (player) {
        std::weak_ptr<UIBase> weak = weak_from_this();
        // The value sent with the signal is ignored; RefreshContribution reads the player again.
        // The link is kept in a member so that OnRelease can drop it.
        contributionLink_.Connect(player->OnContribution, [weak](double) {
            if (auto self = LiveForm<SectWnd>(weak)) self->RefreshContribution();
        });
    }
    InitMission();
    RegisterUIMessageReceiver("SectWndChangeInfo", MessageReceiver::Of(this, &SectWnd::ChangeInfo));
    RegisterUIMessageReceiver("SectWndRefreshInfo", MessageReceiver::Of(this, &SectWnd::RefreshInfo));
    RegisterUIMessageReceiver("SectWndRefreshSectByRenown",
                              MessageReceiver::Of(this, &SectWnd::RefreshSectByRenown));
    RegisterUIMessageReceiver("SectWndRefreshFindSectInfo",
                              MessageReceiver::Of(this, &SectWnd::RefreshFindSectInfo));
    RegisterUIMessageReceiver("SectWndCreateRandDetachedSect",
                              MessageReceiver::Of(this, &SectWnd::OnCreateRandDetachedSect));
    RegisterUIMessageReceiver("SectWndSectEventTrigger",
                              MessageReceiver::Of(this, &SectWnd::SectEventTrigger));
    RegisterUIMessageReceiver("SectWndSectDeleteOffSectInRecordDic",
                              MessageReceiver::Of(this, &SectWnd::DeleteOffSectInRecordDic));
    RegisterUIMessageReceiver("SectWndSectRefreshRefreshSectFacilityLv",
                              MessageReceiver::Of(this, &SectWnd::RefreshSectFacilityLv));
    RegisterUIMessageReceiver("SectWndSectRefreshSectLvInSectWndPanelByPara",
                              MessageReceiver::Of(this, &SectWnd::RefreshSectLvByPara));
    // The receivers above are registered first, so a message sent back to this window while the
    // sect loads finds it listening.
    LoadSect();
    // Loaded ahead only for a player with a sect, as OpenFindPet is reached from the in-sect face.
    if (PlayerSect() && CoreHotFix::UI) CoreHotFix::UI->Load<FindPetPanel>();
    // A choice counts as still open when at least one saved sect has both recruiting time and
    // places left. A sect with time but no places, or the reverse, does not count.
    isInChooseSect = false;
    if (player)
        for (const auto& entry : player->SectUIParams())
            if (entry && entry->Logic() && entry->Logic()->RecruitTime() > 0 &&
                entry->Logic()->PlaceCount() > 0)
                isInChooseSect = true;
    if (isInChooseSect) RestoreSavedSects().Forget();
    if (ResMgr* res = ResMgr::Instance()) res->SetLocalizedSprite(m_FindSectImage, kFindSprite, true);
}

void SectWnd::InitMission() {
    RegisterUIMessageReceiver("SectWndSpawnHarmonics", MessageReceiver::Of(this, &SectWnd::SpawnHarmonics));
    RegisterUIMessageReceiver("SectWndFlyToReadyArea", MessageReceiver::Of(this, &SectWnd::FlyToReadyArea));
    RegisterUIMessageReceiver("SectWndRemoveReadyTrans",
                              MessageReceiver::Of(this, &SectWnd::RemoveReadyTrans));
    RegisterUIMessageReceiver("SectWndHideTip", MessageReceiver::Of(this, &SectWnd::HideTip));
    RegisterUIMessageReceiver("SectWndResetSectHarmonic",
                              MessageReceiver::Of(this, &SectWnd::ResetSectHarmonic));
}

// A player without a sect meets one of three states: a running choice restores its rows, a running
// wait shows the timer, and otherwise the search button appears. The choice is tested first, so it
// wins over the wait.
void SectWnd::OnOpen(const std::any& userData) {
    GameMgr::EventLogByEventType(EventLogType::OpenSectPage);
    UIFormRoot::OnOpen(userData);
    // Rows from an earlier opening are still there, and the player may have changed since, so
    // their conditions are worked out again.
    for (PreviousSectUI* row : previousSectUIs)
        if (row) row->RefreshConditionInfo();
    RefreshContribution();
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (player && !player->SectLogic()) {
        if (isInChooseSect) {
            RestoreSavedSects().Forget();
        } else if (player->IsFindSectCd()) {
            // HideFindSectButton and RefreshFindSectButton set up the waiting look;
            // RefreshFindSectInfo comes last because it replaces the placeholder timer text with
            // the time left.
            HideFindSectButton();
            RefreshFindSectButton();
            RefreshFindSectInfo();
        } else {
            ShowFindSectButton();
        }
    }
    RefreshSectFacilityLv();
    GameMgr::EventLogByEventType(EventLogType::OpenSectPage);
}

void SectWnd::OnRelease() {
    // Dropped before the base class releases the form, so a change of contribution no longer
    // reaches a window being taken down.
    contributionLink_.Drop();
    UIFormRoot::OnRelease();
}

// ------------------------------------------------------------------ the faces

void SectWnd::ChangeInfo(const bool& inSect) {
    // The two faces are switched together, so exactly one of them is asked to show.
    SetActive(m_InSect, inSect);
    SetActive(m_OutSect, !inSect);
}

// Chooses the face from whether the player has a sect. For a member it prepares the facilities,
// draws the face, then tells the mission and fairyland windows and lets the sect start creating
// its posts.
void SectWnd::LoadSect() {
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    const std::shared_ptr<SectLogic> sect = PlayerSect();
    if (!sect) {
        ChangeInfo(false);
        return;
    }
    // Has to come before RefreshInfo, which draws the level of each facility.
    sect->InitSectFacilitiesLogic(false, player);
    player->SetJoinNewSect(true);
    ChangeInfo(true);
    RefreshInfo();
    Post("MissionWndRefreshMissionByType", std::any(Config::MissionType::Sect));
    Post("SectFairylandRefresh", std::any(player->CurFairylandType()));
    sect->StartCreateSectPosition();
}

void SectWnd::RefreshInfo() {
    const std::shared_ptr<SectLogic> sect = PlayerSect();
    if (!sect) return;
    SetText(m_NameText, sect->Name());
    SetText(m_EffectText, "");
    // The level's number picks the picture: a level with the value 2 shows "SectLevel_2".
    ShowSprite(m_SectImg, "SectLevel_" + std::to_string(static_cast<int>(sect->SectLv())));
    ShowSprite(m_LeftInfoBkg, StandPointPanel(sect->SectStandPoint()));
    SetText(m_BuffInfoText, sect->GetSectEntryInfo());
    SetText(m_SectLvText, ItemEnum::GetSectLv(sect->SectLv()));
    RefreshContribution();
    RefreshSectFacilityLv();
}

void SectWnd::RefreshContribution() {
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!player) return;
    // Without decimals: rounded, as a value saved before the setter rounded it may hold a fraction.
    SetText(m_ContributionText,
            GameText::GS(kContributionKey) + std::to_string(std::llround(player->SectContribution())));
}

void SectWnd::RefreshSectFacilityLv() {
    const std::shared_ptr<SectLogic> sect = PlayerSect();
    if (!sect) return;
    for (const auto& facility : sect->SectFacilities()) RefreshSectLvByPara(facility);
}

// Draws the house and level label of one facility. It is called for each facility by
// RefreshSectFacilityLv and also directly by message when a single one has changed.
void SectWnd::RefreshSectLvByPara(const std::shared_ptr<SectFacilityLogic>& facility) {
    if (!facility) return;
    // The cap is written back to the facility itself, so merely showing one above the cap lowers
    // its stored level.
    if (facility->Level() > kShownLevelCap) facility->SetLevel(kShownLevelCap);
    engine::Image* house = nullptr;
    engine::Text* label = nullptr;
    switch (facility->Type()) {
        case Config::SectFacilityType::SectHall:
            house = m_ChallengeBuild, label = m_ChallengeLvText;
            break;
        case Config::SectFacilityType::SectMissionHall:
            house = m_MissionBuild, label = m_MissionLvText;
            break;
        case Config::SectFacilityType::SectTreasurePavilion:
            house = m_LibraryBuild, label = m_LibraryLvText;
            break;
        case Config::SectFacilityType::SectSecretArea:
            house = m_SecretBuild, label = m_SecretAreaLvText;
            break;
        // Facility types without a house on this window are left undrawn, though the cap above has
        // already been applied to them.
        default:
            return;
    }
    // House pictures count from 0 while levels count from 1: type 2 at level 3 shows "house_2_2".
    ShowSprite(house, "house_" + std::to_string(static_cast<int>(facility->Type())) + "_" +
                          std::to_string(facility->Level() - 1));
    SetText(label, facility->LevelDesc());
}

// ------------------------------------------------------------------ find-sect button, timer, figure

void SectWnd::ShowFindSectButton() {
    // An already active button means it is shown or on its way in, so repeated refreshes do not
    // start the animation again.
    if (!m_FindSectButton || m_FindSectButton->gameObject()->activeSelf()) return;
    SetText(m_CharacterText, GameText::GS(kReadyKey));
    SetActive(m_FindSectButton, true);
    // Kept as a function because it runs either at once or after the timer has faded. It holds
    // only a weak reference, since the window may close during the fade.
    auto animate = [weak = weak_from_this()] {
        auto self = LiveForm<SectWnd>(weak);
        if (!self || !self->m_FindSectButton) return;
        engine::Button* button = self->m_FindSectButton;
        // HideFindSectButton shrinks the button to nothing, so the full scale has to be put back
        // before it slides in.
        button->transform()->SetLocalScale({1, 1, 1});
        engine::DOLocalMoveY(button->transform(), kFindButtonY, 1)
            .SetEase(engine::Ease::InBack)
            .OnComplete([weak] {
                auto s = LiveForm<SectWnd>(weak);
                if (!s || !s->m_FindSectButton) return;
                s->SetActive(s->m_FindSectButton, true);
                // Clicks are accepted only once the slide has ended, as HideFindSectButton
                // switched them off.
                s->m_FindSectButton->SetInteractable(true);
            });
        FadeTo(self->m_FindSectImage, 1, 1);
        FadeTo(self->m_FindSectRing, 1, 1);
    };
    // With no timer on screen there is nothing to fade out first, so the button comes in right
    // away.
    if (!m_RefreshTimerImage || !m_RefreshTimerImage->gameObject()->activeSelf()) {
        animate();
        return;
    }
    engine::DOFade(m_RefreshTimerImage, 0, 1)
        .SetEase(engine::Ease::InBack)
        .OnComplete([weak = weak_from_this(), animate] {
            auto self = LiveForm<SectWnd>(weak);
            if (!self) return;
            // The faded timer is switched off as well, so a later call sees it as gone and takes
            // the direct path above.
            self->SetActive(self->m_RefreshTimerImage, false);
            animate();
        });
    FadeTo(m_TimerRing, 0, 1);
}

// Switches the button off at once and brings the timer back. When the shrink ends, the button is
// left at its hidden height with both images transparent, which is the state ShowFindSectButton
// animates from.
void SectWnd::HideFindSectButton() {
    if (!m_FindSectButton) return;
    SetActive(m_FindSectButton, false);
    m_FindSectButton->SetInteractable(false);
    engine::DOScale(m_FindSectButton->transform(), 0, 0.2f)
        .SetEase(engine::Ease::InCubic)
        .OnComplete([weak = weak_from_this()] {
            auto self = LiveForm<SectWnd>(weak);
            if (!self || !self->m_FindSectButton) return;
            engine::Transform* t = self->m_FindSectButton->transform();
            engine::Vector3 p = t->localPosition();
            t->SetLocalPosition({p.x, kFindButtonHiddenY, p.z});
            // Zero seconds sets the alpha directly, so no further tween is left running on the
            // hidden images.
            FadeTo(self->m_FindSectImage, 0, 0);
            FadeTo(self->m_FindSectRing, 0, 0);
        });
    // Undoes the fade to zero from ShowFindSectButton; without it the timer would be active but
    // invisible.
    FadeTo(m_RefreshTimerImage, 1, 1);
    FadeTo(m_TimerRing, 1, 1);
}

// Puts the search face into its waiting look. The timer text is only a placeholder, so callers
// follow up with RefreshFindSectInfo to show the real time.
void SectWnd::RefreshFindSectButton() {
    SetCharacterState(false);
    SetActive(m_PreviousSView, false);
    SetText(m_TimeDesText, GameText::GS(kWaitCaptionKey));
    SetText(m_TimerText, GameText::GS(kWaitTimerKey));
}

// While the wait runs, this only updates the timer. Once it is over, it announces that a search is
// possible again, brings the button back and asks for a tip on this window.
void SectWnd::RefreshFindSectInfo() {
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!player) return;
    if (player->IsFindSectCd()) {
        // Fractions are cut off, so a remaining 2.7 is shown as 2.
        SetText(m_TimerText, GameText::Format("SectWnd", kCdFormatKey,
                                              {static_cast<int>(std::floor(player->FindSectCd()))}));
        SetActive(m_RefreshTimerImage, true);
        return;
    }
    const std::string again = GameText::GS(kSeekAgainKey);
    SetText(m_CharacterText, again);
    News(again);
    ShowFindSectButton();
    Post("ChangePanelShowTip", std::any(WndName::SectWnd));
}

void SectWnd::SetCharacterState(bool show) {
    if (!m_Character) return;
    // Starting from zero makes the figure grow when shown. A hidden figure also stays at zero, so
    // whoever activates it by another way has to scale it up again, as RestoreSavedSects does.
    m_Character->SetLocalScale({0, 0, 1});
    SetActive(m_Character->gameObject(), show);
    if (show) engine::DOScale(m_Character, 1, 0.2f).SetEase(engine::Ease::OutBack);
}

// The animation comes first; the candidates are made in its finish action, and only if the window
// is still live by then.
void SectWnd::FindSect() {
    if (!CoreHotFix::UI) return;
    std::weak_ptr<UIBase> weak = weak_from_this();
    CoreHotFix::UI->Open<ProcessAni>(
        OpenMode::Cover, std::any(ProcessPara().SetAniType(ProcessAniType::FindSect).SetFinishAction([weak] {
            if (auto self = LiveForm<SectWnd>(weak)) self->FoundSect();
        })));
}

void SectWnd::FoundSect() {
    // The rows are made by a task that is not awaited here, so the list and the figure below may
    // appear before the last row does.
    AutoRefreshSect(true);
    SetActive(m_PreviousSView, true);
    SetCharacterState(true);
    SetText(m_CharacterText, GameText::GS(kFoundKey));
    HideFindSectButton();
    GuidePanel::Request(GuideType::FindSect);
}

// ------------------------------------------------------------------ candidates

void SectWnd::AutoRefreshSect(bool isNewSect) {
    // The start step scrolls to the top and begins polling the rows for free places. It runs at
    // once for existing rows, or after the new ones have been made.
    std::weak_ptr<UIBase> weak = weak_from_this();
    auto start = [weak] {
        auto self = LiveForm<SectWnd>(weak);
        if (!self) return;
        self->StartPlaceCheck();
        if (self->m_PreviousSView) self->m_PreviousSView->SetVerticalNormalizedPosition(1);
    };
    if (!isNewSect) {
        start();
        return;
    }
    // The check starts once the rows stand, so it never sees an empty list as a full one.
    [](SectWnd* wnd, std::function<void()> then) -> engine::Task<> {
        // The window and the follow-up step are parameters, not captures: parameters are copied
        // into the coroutine's frame, while captures would vanish with the temporary lambda at the
        // first suspension. The window pointer is not used after this wait; the follow-up step
        // checks its own weak reference.
        co_await wnd->CreateRandSectByCount(kNewSectCount);
        then();
    }(this, start)
                                                        .Forget();
}

// Destroys the row objects and then forgets their pointers, which would otherwise dangle. The
// counter goes back to zero, so the next batch is named from "Sect0" again.
void SectWnd::ClearRows() {
    rowsMade_ = 0;
    for (auto it = previousSectUIs.rbegin(); it != previousSectUIs.rend(); ++it)
        if (*it) engine::GameObject::Destroy((*it)->gameObject());
    previousSectUIs.clear();
}

// Makes one row from the template and fills it, but leaves adding it to previousSectUIs to the
// caller. The result is null when the template fails or when the window or its content is gone by
// the time the instance is ready.
engine::Task<PreviousSectUI*> SectWnd::MakeRow(bool isDetached, bool isNewSect,
                                               std::shared_ptr<SectLogic> sect) {
    std::weak_ptr<UIBase> weak = weak_from_this();
    engine::Ref<engine::GameObject> content(m_PreviousContent ? m_PreviousContent->gameObject() : nullptr);
    auto handle = UITemplateLoader::Instantiate(kRowTemplate, content.Get());
    engine::GameObject* go = co_await handle;
    // After the wait the window may no longer exist, so from here on its members are reached only
    // through this checked pointer.
    auto self = LiveForm<SectWnd>(weak);
    if (!self || !content.Get() || !go) {
        if (!go)
            engine::Log::Error(std::string("SectWnd: the row template \"") + kRowTemplate +
                               "\" could not be made");
        // No row will take over the instance, so its handle is given back here.
        if (handle.IsValid()) handle.Release();
        co_return nullptr;
    }
    // Named by the order made, so journeys can tell the rows apart.
    go->SetName("Sect" + std::to_string(self->rowsMade_++));
    auto* row = go->AddComponent<PreviousSectUI>();
    row->Init(isDetached, isNewSect, std::move(sect));
    co_return row;
}

// Replaces all rows with new random candidates. They are made one after another, so their order in
// previousSectUIs is the order of creation, and a row that fails is simply left out.
engine::Task<> SectWnd::CreateRandSectByCount(int count) {
    ClearRows();
    std::weak_ptr<UIBase> weak = weak_from_this();
    for (int i = 0; i < count; ++i) {
        PreviousSectUI* row = co_await MakeRow(false, true, nullptr);
        // The weak reference is tested first: IsDestroyed is a call on the window and may only be
        // made while the object still exists.
        if (weak.expired() || IsDestroyed()) co_return;
        if (row) previousSectUIs.push_back(row);
    }
    // Twice the count, so that each row can get two descriptions. If fewer come back, the later
    // rows go short: 5 texts for 3 rows are dealt out as 2, 2 and 1.
    std::vector<std::string> descs = ConfigDataMgr::GetRandNormalSectDesc(2 * count);
    // Picks a random text and removes it from the pool, so no entry is handed out twice in a
    // batch. The pool must not be empty, which is why both callers test it first.
    auto take = [&descs]() {
        const int at = engine::Random::Range(0, static_cast<int>(descs.size()));
        std::string d = descs[at];
        descs.erase(descs.begin() + at);
        return d;
    };
    for (PreviousSectUI* row : previousSectUIs) {
        if (descs.empty()) break;
        std::string desc = take();
        if (!descs.empty()) desc += "；" + take();
        row->SetSectDesc(desc);
    }
}

// Adds detached sects to the rows already there instead of clearing them.
engine::Task<> SectWnd::CreateRandDetachedSect() {
    std::weak_ptr<UIBase> weak = weak_from_this();
    for (int i = 0; i < kDetachedSectCount; ++i) {
        PreviousSectUI* row = co_await MakeRow(true, true, nullptr);
        if (weak.expired() || IsDestroyed()) co_return;
        if (!row) continue;
        previousSectUIs.push_back(row);
        // The row goes to the top of the visible list but to the back of previousSectUIs, so the
        // two orders differ; code must not take an index in one for a place in the other.
        row->gameObject()->SetAsFirstSibling();
        if (m_PreviousSView) m_PreviousSView->SetVerticalNormalizedPosition(1);
    }
}

// Rebuilds the rows of a choice that was still open, using the sects saved with the player, and
// then resumes the place check. Both OnInit and OnOpen can ask for it.
engine::Task<> SectWnd::RestoreSavedSects() {
    // One restore at a time: an opening right after the creation's restore would make every row twice.
    if (restoring_ || previousSectUIs.size() > static_cast<std::size_t>(kRestoreLimit)) co_return;
    const std::shared_ptr<PlayerLogic> player = PlayerLogic::Current();
    if (!player) co_return;
    if (m_Character) {
        SetActive(m_Character->gameObject(), true);
        // SetCharacterState leaves a hidden figure at scale zero, so activating it alone would
        // show nothing. Growing from the current scale leaves a figure already at full size
        // unchanged.
        engine::DOScale(m_Character, 1, 0.2f).SetEase(engine::Ease::OutBack);
    }
    SetActive(m_PreviousSView, true);
    // A copy: joining empties the saved list while rows are being made.
    const std::vector<std::shared_ptr<SectUIParam>> saved = player->SectUIParams();
    std::weak_ptr<UIBase> weak = weak_from_this();
    // Set only after the early exits above, so a call that does nothing does not block a later
    // one.
    restoring_ = true;
    for (const auto& entry : saved) {
        if (!entry || !entry->Logic()) continue;
        PreviousSectUI* row = co_await MakeRow(entry->Logic()->IsDetached(), false, entry->Logic());
        if (weak.expired() || IsDestroyed()) co_return;
        if (row) previousSectUIs.push_back(row);
    }
    restoring_ = false;
    // Started after the last row, because CheckPlaces takes a list without free places, even an
    // empty one, as the end of the choice.
    StartPlaceCheck();
}

// Pays renown for a new set of candidates. Having exactly kRefreshRenown is enough; with less, a
// message is shown and nothing changes.
void SectWnd::RefreshSectByRenown() {
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!player) return;
    if (player->Renown() < kRefreshRenown) {
        Toast(GameText::GS(kRenownShortKey), true);
        return;
    }
    player->SetRenown(player->Renown() - kRefreshRenown);
    // The running place check must stop before the rows are replaced. It could otherwise meet the
    // emptied list, take it for a full one and start the waiting time. This stops whatever else
    // runs under the same key too.
    CoroutineManager::StopAll(SectLogic::kRoutineKey);
    // The old candidates leave the saved list with their rows.
    player->SectUIParams().clear();
    AutoRefreshSect(true);
}

// Runs under the key of SectLogic, so the StopAll calls in RefreshSectByRenown and Defect end it.
// The routine gets a weak reference and does not keep the window alive.
void SectWnd::StartPlaceCheck() {
    CoroutineManager::Run(SectLogic::kRoutineKey, PlaceCheck(weak_from_this()));
}

// Polls until CheckPlaces reports the choice as over or the window is gone. The checked pointer is
// taken anew in each round and never held across the wait, so a window closed in between can be
// freed.
engine::Routine SectWnd::PlaceCheck(std::weak_ptr<UIBase> weak) {
    if (auto self = LiveForm<SectWnd>(weak)) self->isInChooseSect = true;
    while (true) {
        // The wait comes before the check, so new rows stand for at least one interval before they
        // are judged.
        co_yield WaitPlayed(kCheckSeconds);
        auto self = LiveForm<SectWnd>(weak);
        if (!self) co_return;
        if (self->CheckPlaces()) co_return;
    }
}

// Returns true when polling should end: there is no player, the player has joined a sect, or no
// row has a place left. The last case also starts the waiting time and shows the timer.
bool SectWnd::CheckPlaces() {
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!player) return true;
    if (player->SectLogic()) {
        isInChooseSect = false;
        // With a sect joined, the saved candidates are of no further use, and leaving them would
        // let a later OnInit take the choice for open.
        player->SectUIParams().clear();
        return true;
    }
    // Nothing is decided while the game is paused; false keeps the routine going, so the next
    // round looks again.
    if (GameMgr::Instance()->GetTimeState() == TimeState::Pause) return false;
    const bool anyPlace = std::any_of(previousSectUIs.begin(), previousSectUIs.end(),
                                      [](PreviousSectUI* row) { return row && row->HasPlace(); });
    if (anyPlace) return false;
    SetActive(m_RefreshTimerImage, true);
    // Must be set before RefreshFindSectInfo, which reads it: without the flag that method would
    // announce a finished wait and bring the search button back at once.
    player->SetIsFindSectCd(true);
    RefreshFindSectButton();
    RefreshFindSectInfo();
    isInChooseSect = false;
    // The rows themselves stay in the hidden list until the next search clears them; only the
    // saved candidates go now.
    player->SectUIParams().clear();
    return true;
}

// ------------------------------------------------------------------ the yearly sect messages

void SectWnd::SectEventTrigger(const float& cd) {
    // A player without a sect has no events, so the message then passes without effect.
    if (const std::shared_ptr<SectLogic> sect = PlayerSect()) sect->SectEventTrigger(cd);
}

void SectWnd::DeleteOffSectInRecordDic() {
    if (const std::shared_ptr<SectLogic> sect = PlayerSect()) sect->DeleteOffSectInRecordDic();
}

// ------------------------------------------------------------------ mission tokens

void SectWnd::SpawnHarmonics(const std::shared_ptr<MissionLogic>& mission) {
    if (!mission) return;
    // The token is made by its own task, so starting the mission and saving below do not depend on
    // the token being ready or on it being made at all.
    SpawnToken(mission).Forget();
    if (const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current())
        player->DoMission(mission->Id(), false, mission->NeedHarmonicCount());
    // Saved after DoMission, so that the save holds what that call changed.
    if (ProfileMgr* profile = ProfileMgr::Instance()) profile->Save();
}

// The token starts at a fixed x, with heights limited by kTokenMaxY on both sides of zero. Only a
// token that was made while the window lives is added to curHarmonicsUis, the list that the
// flight, removal and reset of tokens work on.
engine::Task<> SectWnd::SpawnToken(std::shared_ptr<MissionLogic> mission) {
    std::weak_ptr<UIBase> weak = weak_from_this();
    auto alive = [weak] { return LiveForm<SectWnd>(weak) != nullptr; };
    engine::GameObject* area = m_DoArea ? m_DoArea->gameObject() : nullptr;
    HarmonicsUI* token = co_await HarmonicsUI::Spawn(area, alive, "SectWnd", kTokenStartX, -kTokenMaxY,
                                                     kTokenMaxY, std::move(mission));
    auto self = LiveForm<SectWnd>(weak);
    if (token && self) self->curHarmonicsUis.push_back(token);
}

float SectWnd::FreeReadyX(const std::vector<float>& finishedXs) {
    return HarmonicsUI::FreeReadyX(kReadyStartX, kReadyStep, finishedXs);
}

void SectWnd::FlyToReadyArea(HarmonicsUI* const& token) {
    HarmonicsUI::FlyToReady(token, curHarmonicsUis, m_ReadyArea, kReadyStartX, kReadyStep);
}

void SectWnd::RemoveReadyTrans(const std::shared_ptr<MissionLogic>& mission) {
    HarmonicsUI::TakeOut(curHarmonicsUis, mission, false);
}

// The tip stays as long as one finished mission token is waiting; tokens without a mission do not
// count.
void SectWnd::HideTip() {
    const bool anyFinished = std::any_of(curHarmonicsUis.begin(), curHarmonicsUis.end(), [](HarmonicsUI* t) {
        return t && t->Logic() && t->Logic()->IsFinished();
    });
    if (!anyFinished) Post("ChangePanelHideTip", std::any(WndName::SectWnd));
}

void SectWnd::ResetSectHarmonic() {
    for (auto it = curHarmonicsUis.rbegin(); it != curHarmonicsUis.rend(); ++it)
        if (*it) {
            // Tweens on the token are ended before its object is destroyed, so that none goes on
            // moving a transform that is gone.
            engine::Tween::Kill((*it)->transform());
            engine::GameObject::Destroy((*it)->gameObject());
        }
    curHarmonicsUis.clear();
    Post("MissionWndClearSectMissionOnDefect");
}

// ------------------------------------------------------------------ the buttons

void SectWnd::Defect() {
    // Everything is looked up again after the player confirms, because the window, the player or
    // the sect may have changed while the dialog was open.
    ConfirmPanel::Ask(GameText::GS(kLeaveKey), [weak = weak_from_this()] {
        auto self = LiveForm<SectWnd>(weak);
        const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
        if (!self || !player) return;
        const std::shared_ptr<SectLogic> sect = player->SectLogic();
        if (!sect) return;
        self->ChangeInfo(false);
        sect->JoinOrDefect(false, *player);
        // Ends the routines running under the sect's key, so that none from the time before
        // leaving carries on into the wait.
        CoroutineManager::StopAll(SectLogic::kRoutineKey);
        // Leaving starts the same wait as a search without a free place. The flag comes before
        // RefreshFindSectInfo, which would otherwise offer a new search at once.
        player->SetIsFindSectCd(true);
        self->RefreshFindSectButton();
        self->HideFindSectButton();
        self->RefreshFindSectInfo();
        // Saved last, so the stored state has both the departure and the started wait.
        if (ProfileMgr* profile = ProfileMgr::Instance()) profile->Save();
    });
}

void SectWnd::OpenLibrary() {
    if (CoreHotFix::UI) CoreHotFix::UI->Open<ShopPanel>(OpenMode::Cover, std::any(Config::ShopType::Sect));
}

void SectWnd::OpenFairyland() {
    if (CoreHotFix::UI) CoreHotFix::UI->Open<SectFairyland>(OpenMode::Cover);
    // Plays the click itself because OnInit hooks this button up with the sound off; turning it on
    // there would play it twice.
    PlaySound(LibSounds::NormalButton);
}

void SectWnd::OpenFindPet() {
    if (CoreHotFix::UI) CoreHotFix::UI->Open<FindPetPanel>(OpenMode::Cover);
    Post("AirBagHideBag");
}

// Reached from the challenge button, whose house and label show the level of the SectHall
// facility.
void SectWnd::OpenHall() {
    if (CoreHotFix::UI) CoreHotFix::UI->Open<SectHallPanel>(OpenMode::Cover, std::any(false));
}

// Missions have no panel of their own here: one message asks for the mission window, and the next
// one switches it to the sect missions.
void SectWnd::OpenMission() {
    Post("ChangePanelShowSpecificWnd", std::any(WndName::MissionWnd));
    Post("MissionWndChangeBtnState", std::any(Config::MissionType::Sect));
}

// Opening the dialog costs nothing. The renown is taken in RefreshSectByRenown, which is called
// through its own message.
void SectWnd::OpenRefreshDialog() {
    if (CoreHotFix::UI) CoreHotFix::UI->Open<ConfirmRefreshPanel>(OpenMode::Cover);
}

}  // namespace Halvoran
