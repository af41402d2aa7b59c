/*
 * Shows the dragon-boat festival form: counts, time left, the next reward part and one row per
 * mission, with sub-panels that start hidden and are opened or closed by button clicks. Opening
 * the form refreshes the player's daily missions first and then redraws everything from the
 * player, the account record and the tables. Mission rows and filling slots come from templates
 * that load asynchronously, so each loader checks after its wait that its owner is still there.
 * For the rows a run number also tells whether a newer redraw has replaced the one that asked for
 * them.
 */
#include "game/missions/FesDragonBoatPanel.h"

#include <algorithm>
#include <string>
#include <utility>

#include "config/model/ConfigDataMgr.h"
#include "config/tables/DragonBoatFesMissionConfig.h"
#include "config/tables/DragonBoatFesMissionData.h"
#include "config/tables/DragonBoatFesMissionRewardPart.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/audio/LibSounds.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/resources/ResMgr.h"
#include "framework/ui/UIComponent.h"
#include "framework/ui/UIFormType.h"
#include "framework/ui/UITemplateLoader.h"
#include "framework/ui/game/BackKey.h"
#include "framework/ui/game/IGameMgr.h"
#include "framework/ui/game/LiveForm.h"
#include "game/common/BagCommon.h"
#include "game/common/GameText.h"
#include "game/common/WidgetChild.h"
#include "game/core/GameMgr.h"
#include "game/core/GeneralInfoLogic.h"
#include "game/missions/CellTemplate.h"
#include "game/missions/FesDBMissionItemLogic.h"
#include "game/player/PlayerLogic.h"

namespace Halvoran {
namespace {

using Corvane::Framework::Runtime::Audio::LibSounds;
using Corvane::Framework::Runtime::HotFix::CoreHotFix;
using Corvane::Framework::Runtime::HotFix::UI::UIFormType;
using Corvane::Framework::Runtime::HotFix::UI::UITemplateLoader;

constexpr const char* kWho = "FesDragonBoatPanel";
constexpr const char* kTimeLeftKey = "[FesDragonBoatPanel.9ccd7154f2d10c4c1231dbbb14945bcf]";
constexpr const char* kClosedKey = "[FesDragonBoatPanel.252ab043e16c1447d4f5afd858e47ec8]";
constexpr const char* kMakeCountKey = "[FesDragonBoatPanel.efe2e5978675d11c791103a66759262b]";
constexpr const char* kNeedCountKey = "[FesDragonBoatPanel.2bea1cf3794ebb343539d1c37a5785b2]";
constexpr const char* kAllTakenKey = "[FesDragonBoatPanel.15613fae490ff442dcf078c2e7a5ba0c]";
constexpr const char* kRewardCountKey = "[FesDBMissionItemUI.c0de70fcc28554c0ca214666241d52b3]";
constexpr const char* kCurCountKey = "[FesDragonBoatPanel.0e2e8fcc53982d44d9b83bf676a7fe27]";
// Indexed by the numeric value of XianLiaoType, so the order must follow that enum.
constexpr const char* kFillingNameKeys[] = {
    "[XianLiaoSlot.16c9b3178c4adf637ccf797e33eb6864]", "[XianLiaoSlot.ba40b72e57d7c78209b192617148e2ea]",
    "[XianLiaoSlot.e42a9b07d6132ec62200dd1caa6c9a17]", "[XianLiaoSlot.029b0af4787946d286f5b8053a5447aa]",
    "[XianLiaoSlot.ab5de12c0d67aa9ba3a0b0dc760476b5]", "[XianLiaoSlot.3e099cad8acbb357dc58e9c0c6458525]",
};
// Has to equal the number of name keys above: it bounds both the index into them and the loop that
// makes the slots.
constexpr int kFillings = 6;

// The first reward part the account has not taken, in table order.
const Config::DragonBoatFesMissionRewardPart* NextPart() {
    auto table = ConfigDataMgr::GetFesDBMissionConfig();
    if (!table) return nullptr;
    const auto& got = GeneralInfoLogic::Instance()->HasGotDBRewardId();
    // Walks by reference because the address of the table's own element is returned. With parts 1,
    // 2, 3 and ids 2 and 1 taken, the result is part 3; the order in which parts were taken does
    // not matter.
    for (const auto& part : table->Rewards)
        if (std::find(got.begin(), got.end(), part.Id) == got.end()) return &part;
    return nullptr;
}

}  // namespace

// ---------------------------------------------------------------- a filling

void XianLiaoSlot::Init(XianLiaoType tmpType) {
    type = tmpType;
    imgIcon = WidgetChild<engine::Image>(this, "Icon");
    imgBkg = WidgetChild<engine::Image>(this, "");
    txtName = WidgetChild<engine::Text>(this, "Name");
    btnClickArea = WidgetChild<engine::Button>(this, "ClickArea");
    auto* tip = WidgetChild<engine::Image>(this, "ChooseTip");
    chooseTip = tip ? tip->gameObject() : nullptr;
    const int at = static_cast<int>(type);
    // The sprite name is built from the enum number, so type 2 asks for "XianLiao_2".
    if (imgIcon) ResMgr::Instance()->SetSpriteHelp(imgIcon, "XianLiao_" + std::to_string(at));
    // The range check guards the key array; a type outside it leaves the name text as the template
    // has it.
    if (at >= 0 && at < kFillings) SetText(txtName, GameText::GS(kFillingNameKeys[at]));
    if (chooseTip) SetActive(chooseTip, false);
}

void XianLiaoSlot::SetClickButtonState(bool on) {
    if (btnClickArea) btnClickArea->SetEnabled(on);
}

// ---------------------------------------------------------------- a mission of the day

void FesDBMissionItemUI::SetMisLogic(std::shared_ptr<FesDBMissionItemLogic> logic) {
    misLogic = std::move(logic);
    // The name text doubles as the mark that the widgets have been looked up. A later call with
    // another mission only swaps the logic and redraws.
    if (!txtMissionName) {
        txtMissionName = WidgetChild<engine::Text>(this, "Name");
        txtMissonInfo = WidgetChild<engine::Text>(this, "Info");
        txtRewardCount = WidgetChild<engine::Text>(this, "RewardCount");
        imgFinishMask = WidgetChild<engine::Image>(this, "FinishMask");
        imgIcon = WidgetChild<engine::Image>(this, "Icon");
    }
    Refresh();
}

// The progress is capped at the goal, so 130 towards a goal of 100 reads as 100/100. Without a
// table row the text is the progress alone.
std::string FesDBMissionItemUI::InfoText(const FesDBMissionItemLogic& mission) {
    const std::string progress =
        BagCommon::FillText("FesDBMissionItemUI", "{0:0}/{1:0}",
                            {std::min(mission.MissionProcessValue(), mission.MissionRequireValue()),
                             mission.MissionRequireValue()});
    std::shared_ptr<Config::DragonBoatFesMissionData> row =
        ConfigDataMgr::FindFesDBMissionDataByID(mission.Id());
    std::string info = row ? row->Description : std::string("{0}");
    // The search resumes behind the inserted text, so that text is not scanned again. In "Open {0}
    // boxes" with 3/5 the mark is found at 5, its 3 characters are replaced, and the search goes
    // on from 8.
    for (std::size_t at = info.find("{0}"); at != std::string::npos;
         at = info.find("{0}", at + progress.size()))
        info.replace(at, 3, progress);
    return info;
}

// Without a mission the widgets keep what they show. Name and description are read from the table
// by id on each call, while the reward count and the finished state come from the mission itself.
void FesDBMissionItemUI::Refresh() {
    if (!misLogic) return;
    std::shared_ptr<Config::DragonBoatFesMissionData> row =
        ConfigDataMgr::FindFesDBMissionDataByID(misLogic->Id());
    SetText(txtMissionName, row ? row->Name : std::string());
    SetText(txtMissonInfo, InfoText(*misLogic));
    SetText(txtRewardCount, BagCommon::FillText("FesDBMissionItemUI", GameText::GS(kRewardCountKey),
                                                {misLogic->RewardMakeCount()}));
    if (imgFinishMask) SetActive(imgFinishMask->gameObject(), misLogic->HasFinished());
    if (imgIcon) ResMgr::Instance()->SetSpriteHelp(imgIcon, "ZongZi");
}

// ---------------------------------------------------------------- the groups

namespace FesDragonBoatPanelNS {

// Fields may share one object: ProcessPanel is bound as a transform and a canvas group,
// MakeOverTip as a text and a canvas group. OnInit uses several of these fields without a null
// check, so binding has to come first and the paths must match the child names.
void MakingPanelUIGroup::InstallField() {
    UiGroupRoot::InstallField();
    Bind(m_MakeZZButton, "MakingRim/XianLiaoPanel/MakeZZ");
    Bind(m_XLContentRectTransform, "MakingRim/XianLiaoPanel/Scroll View/Viewport/XLContent");
    Bind(m_MakingPanelCanvasGroup, "");
    Bind(m_MakingRimRectTransform, "MakingRim");
    Bind(m_MakeProcessImageImage, "MakingRim/ProcessPanel/MakeProcessImage");
    Bind(m_MakeCountTextText, "MakingRim/XianLiaoPanel/MakeZZ/MakeCountText");
    Bind(m_MakingPanelReturnButton, "MakingRim/MakingPanelReturn");
    Bind(m_ProcessPanelRectTransform, "MakingRim/ProcessPanel");
    Bind(m_MakingEndMaskButton, "MakingRim/MakingEndMask");
    Bind(m_MakeOverTipText, "MakingRim/ProcessPanel/MakeOverTip");
    Bind(m_ProcessPanelCanvasGroup, "MakingRim/ProcessPanel");
    Bind(m_MakeOverTipCanvasGroup, "MakingRim/ProcessPanel/MakeOverTip");
}

void MakingPanelUIGroup::OnInit(const std::any& userData) {
    UiGroupRoot::OnInit(userData);
    m_MakingPanelReturnButton->onClick().AddListener([this] {
        BagCommon::PlaySound(LibSounds::CloseButton);
        Close({}, [] {});
    });
    // The festival has no rules for making a zongzi (what it spends and what it yields): the fillings show
    // and the button stays off.
    m_MakeZZButton->SetInteractable(false);
    m_ProcessPanelRectTransform->gameObject()->SetActive(false);
    m_MakingEndMaskButton->gameObject()->SetActive(false);
    // Each slot loads on its own and joins xianLiaoSlots when it is ready, so a slot's position in
    // that list need not equal its type.
    for (int i = 0; i < kFillings; ++i) MakeSlot(static_cast<XianLiaoType>(i)).Forget();
    if (engine::GameObject* go = EngineObject()) go->SetActive(false);
}

// Loads one filling slot into the scroll content. The weak pointer and the content reference are
// taken before the wait because the panel can go away while the template loads; after it, members
// are reached through group and not through this.
engine::Task<> MakingPanelUIGroup::MakeSlot(XianLiaoType type) {
    std::weak_ptr<UIBase> self = weak_from_this();
    engine::Ref<engine::GameObject> content(m_XLContentRectTransform->gameObject());
    engine::GameObject* go =
        co_await UITemplateLoader::Instantiate(FesDragonBoatPanel::kSlotTemplate, content.Get());
    auto group = LiveForm<MakingPanelUIGroup>(self);
    // Checked before the owner, because a failed load leaves nothing to destroy and should be
    // logged even when the panel is gone.
    if (!go) {
        engine::Log::Error(std::string("FesDragonBoatPanel: the slot template \"") +
                           FesDragonBoatPanel::kSlotTemplate + "\" could not be made");
        co_return;
    }
    // The object already exists at this point and no list holds it yet, so it has to be destroyed
    // here or it would be left over.
    if (!group || !content.Get()) {
        engine::GameObject::Destroy(go);
        co_return;
    }
    auto* slot = go->AddComponent<XianLiaoSlot>();
    slot->Init(type);
    // The fillings are for show only, in line with the make button that OnInit switches off.
    slot->SetClickButtonState(false);
    group->xianLiaoSlots.push_back(slot);
}

void MakingPanelUIGroup::Open(const std::any& userData) {
    UiGroupRoot::Open(userData);
    // Read again on each opening, since finished missions raise the count in between.
    RefreshMakeCount();
}

void MakingPanelUIGroup::RefreshMakeCount() {
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    m_MakeCountTextText->SetText(
        BagCommon::FillText(kWho, GameText::GS(kMakeCountKey), {player ? player->GotMakeZongZiCount() : 0}));
}

void MakingEndPanelUIGroup::InstallField() {
    UiGroupRoot::InstallField();
    Bind(m_IconImage, "Rim/ZongZi/Icon");
    Bind(m_NameText, "Rim/ZongZi/Name");
    Bind(m_PriceText, "Rim/ZongZi/Price");
    Bind(m_DescText, "Rim/ZongZi/Desc");
    Bind(m_QualityText, "Rim/ZongZi/Quality");
    Bind(m_MakingEndPanelBkgImage, "MakingEndPanelBkg");
    Bind(m_RimRectTransform, "Rim");
}

// No listener is added here: the click on this panel's background is handled by the form, which
// binds the same object as a button.
void MakingEndPanelUIGroup::OnInit(const std::any& userData) {
    UiGroupRoot::OnInit(userData);
    if (engine::GameObject* go = EngineObject()) go->SetActive(false);
}

void NextInfoUIGroup::InstallField() {
    UiGroupRoot::InstallField();
    BindWidget(m_UnlockInfoPartUnlockInfoSView, "NextInfoRim/UnlockInfoPart");
    Bind(m_NextBkgButton, "NextBkg");
    Bind(m_NextInfoCanvasGroup, "");
}

void NextInfoUIGroup::OnInit(const std::any& userData) {
    UiGroupRoot::OnInit(userData);
    // Gives the list its cell factory and cell size before Open hands it the first data.
    UseCellTemplate<UnlockInfoCell>(*m_UnlockInfoPartUnlockInfoSView, "UnlockInfoCell");
    m_NextBkgButton->onClick().AddListener([this] {
        BagCommon::PlaySound(LibSounds::CloseButton);
        Close({}, [] {});
    });
    if (engine::GameObject* go = EngineObject()) go->SetActive(false);
}

// Empty both when no reward part is left and when the next part unlocks nothing; Open treats the
// two alike.
std::vector<UnlockInfoLogic> NextInfoUIGroup::NextEntries() {
    const Config::DragonBoatFesMissionRewardPart* part = NextPart();
    if (!part) return {};
    return UnlockInfoLogic::EntriesOf(part->UnlockTalent, part->UnlockEquip, part->UnlockSuperEquip);
}

void NextInfoUIGroup::Open(const std::any& userData) {
    std::vector<UnlockInfoLogic> entries = NextEntries();
    // Checked before the base Open, so with nothing to list the panel stays hidden and only the
    // toast appears.
    if (entries.empty()) {
        BagCommon::Toast(GameText::GS(kAllTakenKey));
        return;
    }
    UiGroupRoot::Open(userData);
    m_UnlockInfoPartUnlockInfoSView->UpdateData(std::move(entries));
}

}  // namespace FesDragonBoatPanelNS

// ---------------------------------------------------------------- the form

void FesDragonBoatPanel::RegisterType() {
    UIFormType::Register<FesDragonBoatPanel>();
}

void FesDragonBoatPanel::InstallField() {
    UIFormRoot::InstallField();
    // BindGroup fills the pointer that the following line dereferences, so each pair has to keep
    // its order.
    BindGroup(m_MakingPanelUIGroup, "MakingPanel");
    m_MakingPanelUIGroup->m_Parent = this;
    BindGroup(m_MakingEndPanelUIGroup, "MakingEndPanel");
    m_MakingEndPanelUIGroup->m_Parent = this;
    BindGroup(m_NextInfoUIGroup, "NextInfo");
    m_NextInfoUIGroup->m_Parent = this;
    Bind(m_MakeButton, "Rim/Make");
    Bind(m_CurCountText, "Rim/CurCount");
    Bind(m_MissionContentRectTransform, "Rim/MissionContent");
    Bind(m_CloseButton, "Rim/Close");
    Bind(m_FesDragonBoatPanelCanvasGroup, "");
    Bind(m_RimRectTransform, "Rim");
    Bind(m_CheckNextButton, "Rim/CheckNext");
    Bind(m_LeftMakeTimeText, "Rim/Make/Image (1)/LeftMakeTime");
    // The making panel binds this same button and adds the closing listener itself; a second
    // listener added here would run on the same click.
    Bind(m_MakingPanelReturnButton, "MakingPanel/MakingRim/MakingPanelReturn");
    Bind(m_MakingPanelRectTransform, "MakingPanel");
    Bind(m_MakingEndPanelBkgButton, "MakingEndPanel/MakingEndPanelBkg");
    Bind(m_NeedCountText, "Rim/NeedCount");
    Bind(m_MakingEndMaskButton, "MakingPanel/MakingRim/MakingEndMask");
    Bind(m_TimeLeftText, "Rim/FesTime/TimeLeft");
}

void FesDragonBoatPanel::OnInit(const std::any& userData) {
    UIFormRoot::OnInit(userData);
    PinSortingOrder(kSortingOrder);
    m_CloseButton->onClick().AddListener([this] { CloseClick(); });
    m_MakeButton->onClick().AddListener([this] {
        BagCommon::PlaySound(LibSounds::NormalButton);
        m_MakingPanelUIGroup->Open({});
    });
    m_CheckNextButton->onClick().AddListener([this] {
        BagCommon::PlaySound(LibSounds::NormalButton);
        m_NextInfoUIGroup->Open({});
    });
    // Bound by the form although it lies inside the end panel, so the form is what closes that
    // panel.
    m_MakingEndPanelBkgButton->onClick().AddListener([this] {
        BagCommon::PlaySound(LibSounds::CloseButton);
        m_MakingEndPanelUIGroup->Close({}, [] {});
    });
}

void FesDragonBoatPanel::OnOpen(const std::any& userData) {
    UIFormRoot::OnOpen(userData);
    // Has to come before RefreshInfo, which makes its rows from the player's mission list and
    // would otherwise show the list as it was before the daily refresh.
    if (const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current()) player->RefreshFesDailyMission();
    RefreshInfo();
    // The back key runs the same handler as the close button, so both ways out play the sound and
    // reset the exit state.
    PushBackKey(*this, &FesDragonBoatPanel::CloseClick);
}

void FesDragonBoatPanel::OnClose(const std::any& userData, const std::function<void()>& closeComplete) {
    UIFormRoot::OnClose(userData, closeComplete);
    // Besides removing the rows this raises the run number, so a row still loading is destroyed on
    // arrival and does not join a closed form.
    ClearMissions();
}

// Zero when no part is left; RefreshInfo takes any value not above zero as everything taken.
int FesDragonBoatPanel::NextNeedCount() {
    const Config::DragonBoatFesMissionRewardPart* part = NextPart();
    return part ? part->CountLimit : 0;
}

std::string FesDragonBoatPanel::TimeLeftText(const engine::DateTime& now) {
    const int64_t left = GameMgr::FesDBEndTime.Ticks() - now.Ticks();
    // Both ends are exclusive: at the exact begin tick and at the exact end tick the text still
    // says closed.
    if (now.Ticks() <= GameMgr::FesDBBeginTime.Ticks() || left <= 0) return GameText::GS(kClosedKey);
    // Whole hours, rounded down, then split into days and hours. With 50 hours 30 minutes left
    // this gives 50, shown as 2 and 2; in the last hour both numbers are 0.
    const int64_t hours = left / (engine::DateTime::kTicksPerSecond * 3600);
    return BagCommon::FillText(kWho, GameText::GS(kTimeLeftKey),
                               {static_cast<int>(hours / 24), static_cast<int>(hours % 24)});
}

// Redraws the whole form from current data. Without a player the counts read 0 and no mission rows
// are made.
void FesDragonBoatPanel::RefreshInfo() {
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    SetText(m_CurCountText,
            BagCommon::FillText(kWho, GameText::GS(kCurCountKey), {player ? player->GotZongZiCount() : 0}));
    const int need = NextNeedCount();
    SetText(m_NeedCountText, need > 0 ? BagCommon::FillText(kWho, GameText::GS(kNeedCountKey), {need})
                                      : GameText::GS(kAllTakenKey));
    SetText(m_LeftMakeTimeText, std::to_string(player ? player->GotMakeZongZiCount() : 0));
    SetText(m_TimeLeftText, TimeLeftText(GameMgr::NetworkNow()));
    // Clearing comes first because it raises the run number that CreateMissions then passes on.
    // The other way round, the rows just requested would count as outdated and be destroyed when
    // they arrive.
    ClearMissions();
    CreateMissions();
}

void FesDragonBoatPanel::ClearMissions() {
    // Outdates rows that are still loading and so are not in the list yet. A row requested in run
    // 3 that arrives after a refresh finds run 4 and is destroyed, which keeps missions from
    // showing twice.
    ++run_;
    for (FesDBMissionItemUI* row : createMissionsUI)
        if (row) engine::GameObject::Destroy(row->gameObject());
    // The pointers refer to components of the objects just destroyed, so they must not stay in the
    // list.
    createMissionsUI.clear();
}

void FesDragonBoatPanel::CreateMissions() {
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!player) return;
    // One load is started per mission without waiting for the one before, so createMissionsUI
    // fills in the order the loads finish.
    for (const std::shared_ptr<FesDBMissionItemLogic>& mission : player->FesDBMission())
        if (mission) CreateMission(mission, run_).Forget();
}

// Both parameters are taken by value so that they last across the wait: the shared pointer keeps
// the mission alive even if the player's list changes meanwhile, and run stays the number of the
// redraw that asked.
engine::Task<> FesDragonBoatPanel::CreateMission(std::shared_ptr<FesDBMissionItemLogic> mission, int run) {
    if (!m_MissionContentRectTransform) co_return;
    std::weak_ptr<UIBase> self = weak_from_this();
    engine::Ref<engine::GameObject> content(m_MissionContentRectTransform->gameObject());
    engine::GameObject* go = co_await UITemplateLoader::Instantiate(kMissionTemplate, content.Get());
    if (!go) {
        engine::Log::Error(std::string("FesDragonBoatPanel: the mission template \"") + kMissionTemplate +
                           "\" could not be made");
        co_return;
    }
    auto form = LiveForm<FesDragonBoatPanel>(self);
    // The form is tested first because run_ is read through it. Any of the three conditions means
    // the row has no place to go, and it is destroyed before a component is added.
    if (!form || run != form->run_ || !content.Get()) {
        engine::GameObject::Destroy(go);
        co_return;
    }
    auto* row = go->AddComponent<FesDBMissionItemUI>();
    row->SetMisLogic(std::move(mission));
    form->createMissionsUI.push_back(row);
}

void FesDragonBoatPanel::CloseClick() {
    BagCommon::PlaySound(LibSounds::CloseButton);
    // Skipped when there is no UI object; the exit state below is reset either way.
    if (CoreHotFix::UI) CoreHotFix::UI->Close<FesDragonBoatPanel>();
    IGameMgr::Current().ResetPreCanExitGameState(false, false);
}

}  // namespace Halvoran
