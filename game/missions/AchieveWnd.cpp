/*
 * Fills the achievement window and its panel of what the next trophy level unlocks. On opening,
 * and on a refresh message, the window reads the account record, sorts its achievements and hands
 * them to a scroll view whose cells write their own texts. The check button opens the panel, which
 * looks up the next level from the same trophy count and turns its three id lists into entries for
 * a second scroll view. Cells are filled again for other entries, so an icon that loads late is
 * matched by a ticket before it is shown.
 */
#include "game/missions/AchieveWnd.h"

#include <algorithm>
#include <exception>

#include "config/model/ConfigDataMgr.h"
#include "config/tables/AchieveData.h"
#include "config/tables/AchieveLvData.h"
#include "config/tables/EquipItemData.h"
#include "config/tables/TalentItemData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/graphics/Sprite.h"
#include "engine/templates/ObjectTemplate.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/audio/LibSounds.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/resources/ResMgr.h"
#include "framework/ui/MessageReceiver.h"
#include "framework/ui/UIComponent.h"
#include "framework/ui/UIFormType.h"
#include "framework/ui/game/BackKey.h"
#include "framework/ui/game/IGameMgr.h"
#include "framework/ui/game/LiveForm.h"
#include "game/common/BagCommon.h"
#include "game/common/GameText.h"
#include "game/missions/AchieveLogic.h"
#include "game/missions/CellTemplate.h"

namespace Halvoran {

namespace {

using Corvane::Framework::Runtime::Audio::LibSounds;
using Corvane::Framework::Runtime::HotFix::CoreHotFix;
using Corvane::Framework::Runtime::HotFix::UI::MessageReceiver;
using Corvane::Framework::Runtime::HotFix::UI::UIFormType;
using TextArg = CorvaneUtility::Runtime::RuntimeUtilities::Text::Arg;

// Lookup keys for the texts. The first is formatted with one argument, the trophies still missing;
// the others are used as they are.
constexpr const char* kNextNeedKey = "[AchieveWnd.3f0c2a9e51d84b7a9c6e1d2b7a4f8e10]";
constexpr const char* kAllLevelsKey = "[AchieveWnd.8b2e6d1f4a9c47e3b5d0c1a2e9f7b634]";
constexpr const char* kReachedKey = "[AchieveCell.c7d41e9a2b6f4c08a3e5d9b1f0a2c847]";
constexpr const char* kTalentKindKey = "[UnlockInfoLogic.1a9e4c7b2d5f48e0b6c3a9d2e1f7b054]";
constexpr const char* kEquipKindKey = "[UnlockInfoLogic.5d2b8e1c9a4f47b3a0e6c2d9b1f8e473]";
constexpr const char* kSuperEquipKindKey = "[UnlockInfoLogic.9c6f3a2e1b8d4075b4a1e7c3d2f9a608]";
constexpr const char* kNoFurtherLevelKey = "[NextInfoUIGroup.e4a7b1c9d2f3408eb5c6a1d9e2f7b315]";
constexpr const char* kTalentIcon = "TiZhi_Icon";

std::string Fill(const char* who, const char* format, const std::vector<TextArg>& args) {
    return BagCommon::FillText(who, format, args);
}

// Gives null both when the child is missing and when it lacks the component, and logs either case.
// The cells test their fields before filling, so an incomplete template leaves a cell unfilled and
// does not crash.
template <typename C>
C* ChildComponent(engine::GameObject* root, const char* path) {
    engine::GameObject* child = root->Find(path);
    C* found = child ? child->GetComponent<C>() : nullptr;
    if (!found) engine::Log::Error(std::string("achievement cell: no ") + path + " on " + root->name());
    return found;
}

}  // namespace

// ------------------------------------------------------------------ unlock entries

std::vector<UnlockInfoLogic> UnlockInfoLogic::EntriesOf(const std::vector<int32_t>& talents,
                                                        const std::vector<int32_t>& equips,
                                                        const std::vector<int32_t>& superEquips) {
    std::vector<UnlockInfoLogic> entries;
    auto add = [&entries](UnlockItemType type, const std::vector<int32_t>& ids) {
        for (int32_t id : ids) {
            UnlockInfoLogic entry;
            entry.Init(type, id);
            entries.push_back(entry);
        }
    };
    // The order of these calls is the order of the cells: talents first, then equips, then super
    // equips, each in the order of its list.
    add(UnlockItemType::Talent, talents);
    add(UnlockItemType::Equip, equips);
    add(UnlockItemType::SuperEquip, superEquips);
    return entries;
}

void UnlockInfoLogic::Init(UnlockItemType t, int32_t itemId) {
    itemType = t;
    id = itemId;
}

// The id means something only together with the type, as each type has its own table. The row
// comes back as the common base, and UnlockInfoCell casts it down where it needs the quality.
std::shared_ptr<Config::ItemData> UnlockInfoLogic::GetItemData() const {
    switch (itemType) {
        case UnlockItemType::Talent:
            return ConfigDataMgr::GetTalentById(id);
        case UnlockItemType::Equip:
            return ConfigDataMgr::GetEquipDataById(id);
        case UnlockItemType::SuperEquip:
            return ConfigDataMgr::GetSuperEquipById(id);
    }
    return nullptr;
}

// The label of the kind, not the name of the item; the cell joins the two.
std::string UnlockInfoLogic::GetName() const {
    switch (itemType) {
        case UnlockItemType::Talent:
            return GameText::GS(kTalentKindKey);
        case UnlockItemType::Equip:
            return GameText::GS(kEquipKindKey);
        case UnlockItemType::SuperEquip:
            return GameText::GS(kSuperEquipKindKey);
    }
    return "";
}

// ------------------------------------------------------------------ cells

std::string AchieveCell::Progress(const AchieveLogic& achieve) {
    // A counting achievement at 3 of 10 reads "3/10" and, once reached, just "10". The reached
    // form leaves out the statistic, which may have grown far past the need.
    if (AchieveLogic::IsIntValue(achieve.Type())) {
        if (achieve.HasGotReward()) return std::to_string(achieve.Count());
        const double current = GeneralInfoLogic::Instance()->GetValueByAchieveType(achieve.Type());
        return Fill("AchieveCell", "{0:0}/{1}", {current, achieve.Count()});
    }
    if (achieve.HasGotReward()) return Fill("AchieveCell", "{0:0}", {achieve.Value()});
    const double current = GeneralInfoLogic::Instance()->GetValueByAchieveType(achieve.Type());
    // Both numbers are doubles here, so both are printed without decimals.
    return Fill("AchieveCell", "{0:0}/{1:0}", {current, achieve.Value()});
}

// Unlike the banner, which fills in the need alone, this puts the progress in the placeholder:
// "Click {0} times" at 3 of 10 becomes "Click 3/10 times".
std::string AchieveCell::InfoText(const AchieveLogic& achieve) {
    const std::string progress = Progress(achieve);
    const std::shared_ptr<Config::AchieveData> row = ConfigDataMgr::GetAchieveDataById(achieve.Id());
    // A held achievement whose row left the table still shows what it needs.
    if (!row) return progress;
    std::string info = row->Info;
    for (std::size_t at = info.find("{0}"); at != std::string::npos;
         at = info.find("{0}", at + progress.size()))
        info.replace(at, 3, progress);
    return info;
}

void AchieveCell::Initialize() {
    engine::GameObject* go = gameObject();
    m_NameText = ChildComponent<engine::Text>(go, "Name");
    m_InfoText = ChildComponent<engine::Text>(go, "Info");
    m_CountText = ChildComponent<engine::Text>(go, "Icon/CountRim/Count");
    // The mask is optional: a template without it is not logged, and UpdateContent skips it.
    m_FinishMask = go->Find("FinishMask");
}

void AchieveCell::UpdateContent(const std::shared_ptr<AchieveLogic>& achieve) {
    if (!achieve || !m_NameText || !m_InfoText || !m_CountText) return;
    const std::shared_ptr<Config::AchieveData> row = ConfigDataMgr::GetAchieveDataById(achieve->Id());
    m_NameText->SetText(row ? row->Name : "");
    m_InfoText->SetText(InfoText(*achieve));
    const bool reached = achieve->HasGotReward();
    // A reached achievement shows the reached label in place of its trophies. Without a row the
    // name is empty and the trophy count 0.
    m_CountText->SetText(reached ? GameText::GS(kReachedKey) : std::to_string(row ? row->TrophyCount : 0));
    if (m_FinishMask) m_FinishMask->SetActive(reached);
}

void UnlockInfoCell::Initialize() {
    engine::GameObject* go = gameObject();
    m_ItemIconImage = ChildComponent<engine::Image>(go, "ItemIcon");
    m_RimImage = ChildComponent<engine::Image>(go, "Rim");
    m_NameText = ChildComponent<engine::Text>(go, "Name");
}

void UnlockInfoCell::UpdateContent(const UnlockInfoLogic& entry) {
    if (!m_ItemIconImage || !m_RimImage || !m_NameText) return;
    // Whatever an earlier entry of this cell still loads is for that entry.
    const int ticket = ++iconTicket;
    // Cleared first, so the pictures of the previous entry do not stand beside the new name while
    // the new ones load, or stay if the new entry has none.
    m_ItemIconImage->SetSprite(nullptr);
    m_RimImage->SetSprite(nullptr);
    const std::shared_ptr<Config::ItemData> row = entry.GetItemData();
    if (!row) {
        // An id the tables do not hold shows a blank cell.
        m_NameText->SetText("");
        return;
    }
    m_NameText->SetText(entry.GetName() + "：" + row->Name);
    // Talents and equips keep their quality in different fields, so the class of the row decides
    // which is read. A row of neither class keeps 0.
    int quality = 0;
    if (const auto* talent = dynamic_cast<const Config::TalentItemData*>(row.get()))
        quality = static_cast<int>(talent->Quality);
    else if (const auto* equip = dynamic_cast<const Config::EquipItemData*>(row.get()))
        quality = static_cast<int>(equip->EquipQuality);
    ResMgr* res = ResMgr::Instance();
    if (!res) return;
    res->SetSpriteHelp(m_RimImage, BagCommon::RimName(quality));
    // All talents share one icon, so their rows' own icon assets are not loaded.
    if (entry.ItemType() == UnlockItemType::Talent) {
        res->SetSpriteHelp(m_ItemIconImage, kTalentIcon);
        return;
    }
    const std::string guid = row->IconAsset.AssetGUID();
    if (guid.empty()) return;
    // The cell can be destroyed before the sprite arrives. The reference then gives null, where a
    // captured this would dangle.
    engine::Ref<UnlockInfoCell> self(this);
    res->SetSpriteHelp(guid,
                       [self, ticket](const std::shared_ptr<engine::Sprite>& sprite) {
                           if (UnlockInfoCell* cell = self.Get()) cell->ShowLoadedIcon(ticket, sprite);
                       },
                       {});
}

void UnlockInfoCell::ShowLoadedIcon(int ticket, const std::shared_ptr<engine::Sprite>& sprite) {
    // A null sprite is ignored too, so a failed load leaves the icon empty.
    if (ticket != iconTicket || !sprite || !m_ItemIconImage) return;
    m_ItemIconImage->SetSprite(sprite);
}

// ------------------------------------------------------------------ next-level panel

namespace AchieveWndNS {

void NextInfoUIGroup::InstallField() {
    UiGroupRoot::InstallField();
    BindWidget(m_UnlockInfoPartUnlockInfoSView, "Rim/UnlockInfoPart");
    Bind(m_NextInfoCanvasGroup, "");
    Bind(m_NextBkgButton, "NextBkg");
}

void NextInfoUIGroup::OnInit(const std::any& userData) {
    UiGroupRoot::OnInit(userData);
    UseCellTemplate<UnlockInfoCell>(*m_UnlockInfoPartUnlockInfoSView, "UnlockInfoCell");
    m_NextBkgButton->onClick().AddListener([this] {
        BagCommon::PlaySound(LibSounds::CloseButton);
        // A click during a fade plays the sound but starts nothing; otherwise a fade out would run
        // against the fade in that is still going, or be started twice.
        if (!isShowAni) ShowAni(false);
    });
    // The panel starts hidden and appears only through Open.
    if (engine::GameObject* go = EngineObject()) go->SetActive(false);
}

void NextInfoUIGroup::Open(const std::any& userData) {
    // Reset before RefreshInfo, which sets it again when there is no level to show. A value left
    // from the last closing would keep the panel from fading in.
    closed_ = false;
    UiGroupRoot::Open(userData);
    RefreshInfo();
    // A panel that found no further level has closed already.
    if (!closed_) ShowAni(true);
}

void NextInfoUIGroup::RefreshInfo() {
    const Config::AchieveLvData* level = nullptr;
    // A throwing lookup is logged and leaves level null, so it ends the same way as having no
    // further level: a toast, then the panel closes.
    try {
        level = ConfigDataMgr::GetNextLvData(GeneralInfoLogic::Instance()->TrophyCount());
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("NextInfoUIGroup: no achievement levels: ") + e.what());
    }
    if (!level) {
        BagCommon::Toast(GameText::GS(kNoFurtherLevelKey));
        // Tells Open, which is still running and called this method, not to start the fade in on a
        // closed panel.
        closed_ = true;
        Close({}, [] {});
        return;
    }
    GenerateCells(EntriesOf(*level));
}

std::vector<UnlockInfoLogic> NextInfoUIGroup::EntriesOf(const Config::AchieveLvData& level) {
    // Only the three unlock lists of the level are used here; the trophies it needs are shown by
    // the window.
    return UnlockInfoLogic::EntriesOf(level.UnlockTalent, level.UnlockEquip, level.UnlockSuperEquip);
}

void NextInfoUIGroup::GenerateCells(std::vector<UnlockInfoLogic> list) {
    m_UnlockInfoPartUnlockInfoSView->UpdateData(std::move(list));
}

void NextInfoUIGroup::ShowAni(bool isOpen) {
    // Holds off clicks on the background until the fade completes. It is cleared in the callback,
    // for opening and closing alike.
    isShowAni = true;
    // Only an opening starts from transparent; a closing fades from what is on screen.
    if (isOpen) m_NextInfoCanvasGroup->SetAlpha(0);
    std::weak_ptr<UIBase> self = weak_from_this();
    engine::DOFade(m_NextInfoCanvasGroup, isOpen ? 1.f : 0.f, kFadeSeconds)
        .SetEase(engine::Ease::Linear)
        .OnComplete([self, isOpen] {
            auto group = LiveForm<NextInfoUIGroup>(self);
            if (!group) return;
            group->isShowAni = false;
            // The panel closes only after the fade out, since closing it earlier would cut the
            // animation short.
            if (!isOpen) {
                group->closed_ = true;
                group->Close({}, [] {});
            }
        });
}

}  // namespace AchieveWndNS

// ------------------------------------------------------------------ window

void AchieveWnd::RegisterType() {
    UIFormType::Register<AchieveWnd>();
}

// Unreached achievements come first, then by ascending id: reached 1, open 7 and open 3 become 3,
// 7, 1.
void AchieveWnd::SortAchieves(std::vector<std::shared_ptr<AchieveLogic>>& achieves) {
    std::stable_sort(achieves.begin(), achieves.end(), [](const auto& a, const auto& b) {
        // Null entries go to the end. Two nulls compare as equal, which keeps the ordering valid
        // for the sort.
        if (!a || !b) return a && !b;
        if (a->HasGotReward() != b->HasGotReward()) return !a->HasGotReward();
        return a->Id() < b->Id();
    });
}

void AchieveWnd::InstallField() {
    UIFormRoot::InstallField();
    BindGroup(m_NextInfoUIGroup, "NextInfo");
    // Follows BindGroup, which sets the pointer used here.
    m_NextInfoUIGroup->BindParent(this);
    BindWidget(m_ItemPartAchieveSView, "Rim/ItemPart");
    Bind(m_NextNeedText, "Rim/NextNeed");
    Bind(m_CheckNextButton, "Rim/CheckNext");
    Bind(m_CloseButton, "Rim/Close");
    Bind(m_CurCountText, "Rim/CurCount");
}

void AchieveWnd::OnInit(const std::any& userData) {
    UIFormRoot::OnInit(userData);
    PinSortingOrder(kSortingOrder);
    UseCellTemplate<AchieveCell>(*m_ItemPartAchieveSView, "AchieveCell");
    m_CloseButton->onClick().AddListener([] {
        BagCommon::PlaySound(LibSounds::CloseButton);
        if (CoreHotFix::UI) CoreHotFix::UI->Close<AchieveWnd>();
    });
    m_CheckNextButton->onClick().AddListener([this] {
        BagCommon::PlaySound(LibSounds::NormalButton);
        m_NextInfoUIGroup->Open({});
    });
    // Lets other code have the lists and counts read again without reopening the window.
    RegisterUIMessageReceiver("AchieveWndRefreshInfo",
                              MessageReceiver([this](const std::any&) { RefreshInfo(); }));
}

void AchieveWnd::OnOpen(const std::any& userData) {
    UIFormRoot::OnOpen(userData);
    // The record may have changed since the last showing, so the contents are built on every
    // opening.
    RefreshInfo();
    PushBackKey(*this, &AchieveWnd::m_CloseButton);
}

void AchieveWnd::OnClose(const std::any& userData, const std::function<void()>& closeComplete) {
    UIFormRoot::OnClose(userData, closeComplete);
    IGameMgr::Current().ResetPreCanExitGameState(false, false);
}

void AchieveWnd::RefreshInfo() {
    std::shared_ptr<GeneralInfoLogic> record = GeneralInfoLogic::Instance();
    const Config::AchieveLvData* level = nullptr;
    // A failed lookup is logged and the rest of the window is still filled.
    try {
        level = ConfigDataMgr::GetNextLvData(record->TrophyCount());
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("AchieveWnd: no achievement levels: ") + e.what());
    }
    // The text shows the trophies missing, not the level's total: a level at 50 with 35 held gives
    // 15.
    SetText(m_NextNeedText,
            level ? GameText::Format("AchieveWnd", kNextNeedKey, {level->TrophyCount - record->TrophyCount()})
                  : GameText::GS(kAllLevelsKey));
    if (!record->Achieves().empty()) {
        // Sorts the record's own list in place, not a copy, so the order also changes for other
        // users of the record.
        SortAchieves(record->Achieves());
        GenerateCells(record->Achieves());
    }
    SetText(m_CurCountText, Fill("AchieveWnd", "{0:0}", {record->TrophyCount()}));
}

void AchieveWnd::GenerateCells(const std::vector<std::shared_ptr<AchieveLogic>>& list) {
    // The new list drops null entries but shares the achievement objects with the record, so a
    // cell reads the current state whenever it is filled.
    std::vector<std::shared_ptr<AchieveLogic>> shown;
    for (const auto& achieve : list)
        if (achieve) shown.push_back(achieve);
    m_ItemPartAchieveSView->UpdateData(std::move(shown));
}

}  // namespace Halvoran
