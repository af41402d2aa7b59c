/*
 * Fills a scrolling grid with one slot per configured row and opens a detail box for an owned slot
 * that is clicked. OnOpen or a tab button calls RefreshManualByType, which sorts the rows and
 * hands one ManualSlotPara per index to RefreshSlotInfo. That redraws a slot already made, or
 * leaves the wish in wanted for FillSlots, a coroutine loading slots one at a time. Equipment
 * clicks travel as UI messages, from the slot to ItemManual and on to ManualInfoUIGroup. An index
 * means the same slot in slots, handles and wanted, so the three must stay in step.
 */
#include "game/items/ItemManual.h"

#include <algorithm>
#include <string>

#include "config/model/ConfigDataMgr.h"
#include "config/model/ConfigEnums.h"
#include "config/tables/EquipConfig.h"
#include "config/tables/EquipItemData.h"
#include "config/tables/FishConfig.h"
#include "config/tables/FishData.h"
#include "config/tables/SuperEquipConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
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
#include "game/common/BagCommon.h"
#include "game/common/GameText.h"
#include "game/core/GeneralInfoLogic.h"
#include "game/fishing/FishInfo.h"
#include "game/items/EquipItemLogic.h"
#include "game/items/ItemEnum.h"

namespace Halvoran {

namespace {

using Config::EquipItemData;
using Corvane::Framework::Runtime::Audio::LibSounds;
using Corvane::Framework::Runtime::HotFix::CoreHotFix;
using Corvane::Framework::Runtime::HotFix::UI::MessageReceiver;
using Corvane::Framework::Runtime::HotFix::UI::UIFormType;
using Corvane::Framework::Runtime::HotFix::UI::UITemplateLoader;
using namespace BagCommon;

constexpr const char* kSlotTemplate = "ui/ManualSlot.json";
constexpr const char* kCountKey = "[ItemManualLogic.d23273a5ceda99214b6e7b89807a7c00]";
constexpr const char* kNotOwnedKey = "[ManualSlotLogic.3c9ef05d9195db763adb754ee1a4b0c1]";
constexpr const char* kSuperNameKey = "[ManualInfoUIGroupLogic.754a43fb2fcc2dd6f7cd89318b1cd2fd]";
constexpr const char* kEquipNameKey = "[ManualInfoUIGroupLogic.f61580b4cd3f60474a4c743e2dbe8d70]";
constexpr int kColumns = 5;
constexpr float kCell = 170;
constexpr float kTop = 100;

bool Contains(const std::vector<int32_t>& ids, int32_t id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// Picks the table by type; every type but SuperEquip falls to the ordinary one. ShowItemInfo sends
// fish ids to another group instead. The result may be null, which RefreshInfo checks.
std::shared_ptr<EquipItemData> RowOf(ManualType type, int32_t id) {
    return type == ManualType::SuperEquip ? ConfigDataMgr::GetSuperEquipById(id)
                                          : ConfigDataMgr::GetEquipDataById(id);
}

}  // namespace

ManualSlotPara& ManualSlotPara::SetData(std::shared_ptr<Config::EquipItemData> value) {
    data = std::move(value);
    return *this;
}

ManualSlotPara& ManualSlotPara::SetFish(std::shared_ptr<Config::FishData> value) {
    fish = std::move(value);
    return *this;
}

ManualSlotPara& ManualSlotPara::SetGotState(bool value) {
    hasGot = value;
    return *this;
}

ManualInfoPara& ManualInfoPara::SetId(int32_t value) {
    id = value;
    return *this;
}

ManualInfoPara& ManualInfoPara::SetType(ManualType value) {
    curType = value;
    return *this;
}

ManualInfoPara& ManualInfoPara::SetPos(engine::Vector2 value) {
    pos = value;
    return *this;
}

bool ManualSlot::IsLimited(const Config::EquipItemData& row) {
    const bool superRow = row.IsSuperEquip;
    // The festival flag counts only for these ids, with one list per table. An ordinary row with
    // the flag and id 71 is limited; with the flag and id 29 it is not, unless its achievement or
    // archery flag is set.
    const std::vector<int32_t> festivalIds =
        superRow ? std::vector<int32_t>{29, 32, 33} : std::vector<int32_t>{70, 71, 72};
    return row.IsAchieveLimit || (row.IsFesDragonBoatLimit && Contains(festivalIds, row.Id)) ||
           row.IsArcheryLImit;
}

bool ManualSlot::Init() {
    engine::GameObject* go = gameObject();
    engine::GameObject* lock = go->Find("LockIcon");
    engine::GameObject* iconGo = go->Find("ItemIcon");
    lockIcon = lock ? engine::RectTransform::Of(lock) : nullptr;
    itemIcon = iconGo ? iconGo->GetComponent<engine::Image>() : nullptr;
    rimImage = go->GetComponent<engine::Image>();
    button = go->GetComponent<engine::Button>();
    if (!lockIcon || !itemIcon || !rimImage || !button) {
        engine::Log::Error("ManualSlot: the slot has no LockIcon, ItemIcon, image or button");
        return false;
    }
    button->onClick().AddListener([this] { OnClickSlot(); });
    return true;
}

bool ManualSlot::IsLocked() const {
    return lockIcon && lockIcon->gameObject()->activeSelf();
}

void ManualSlot::RefreshInfo(const Config::EquipItemData& data, bool got) {
    id = data.Id;
    hasGot = got;
    itemIcon->SetColor(got ? engine::Color{1, 1, 1, 1} : engine::Color{0, 0, 0, 1});
    ResMgr* res = ResMgr::Instance();
    if (res) res->SetSpriteHelp(itemIcon, &data.IconAsset, {});
    curQuality = data.EquipQuality;
    if (res) res->SetSpriteHelp(rimImage, RimName(static_cast<int>(curQuality)));
    // Unlocked is separate from owned. A limited row needs its id in the account's unlock list for
    // its table, or the lock replaces the icon; other rows show no lock. OnClickSlot looks at
    // hasGot alone, so the lock does not decide what a click does.
    bool showIcon = true;
    if (IsLimited(data)) {
        auto account = GeneralInfoLogic::Instance();
        const auto& unlocked = data.IsSuperEquip ? account->UnlockSuperEquip() : account->UnlockEquip();
        showIcon = Contains(unlocked, id);
    }
    SetActive(itemIcon, showIcon);
    SetActive(lockIcon, !showIcon);
}

void ManualSlot::RefreshFishInfo(const Config::FishData& data, bool got) {
    id = data.Id;
    hasGot = got;
    itemIcon->SetColor(got ? engine::Color{1, 1, 1, 1} : engine::Color{0, 0, 0, 1});
    ResMgr* res = ResMgr::Instance();
    if (res) res->SetSpriteHelp(itemIcon, &data.IconInBag, {});
    if (auto* rim = ConfigDataMgr::GetFishQuaRimByQua(data.Quality); rim && res)
        res->SetSpriteHelp(rimImage, rim, {});
    // Slots are reused when the page changes, so an icon hidden and a lock shown by an earlier
    // RefreshInfo must be undone here.
    SetActive(itemIcon, true);
    SetActive(lockIcon, false);
}

// Fish wins if a para carries both. With neither, as in a fresh entry of wanted, the slot is left
// as it is.
void ManualSlot::Refresh(const ManualSlotPara& para) {
    if (para.Fish())
        RefreshFishInfo(*para.Fish(), para.HasGot());
    else if (para.Data())
        RefreshInfo(*para.Data(), para.HasGot());
}

void ManualSlot::OnClickSlot() {
    if (hasGot)
        Post("ItemManualShowItemInfo", std::any(this));
    else
        Toast(GameText::GS(kNotOwnedKey));
}

namespace ItemManualNS {

std::string ManualInfoUIGroup::GetManualTypeName(ManualType type) {
    if (type == ManualType::SuperEquip) return GameText::GS(kSuperNameKey);
    if (type == ManualType::Equip) return GameText::GS(kEquipNameKey);
    return "";
}

void ManualInfoUIGroup::InstallField() {
    UiGroupRoot::InstallField();
    Bind(m_BkgRimRect, "BkgRim");
    Bind(m_QuaRimImage, "BkgRim/QuaRim");
    Bind(m_IconImage, "BkgRim/QuaRim/Icon");
    Bind(m_NameText, "BkgRim/Name");
    Bind(m_QualityText, "BkgRim/Quality");
    Bind(m_DescText, "BkgRim/Desc");
    Bind(m_Button, "");
}

// The object is switched off last, so the box stays hidden until a message reaches ShowInfo, which
// opens it with the para as user data.
void ManualInfoUIGroup::OnInit(const std::any& userData) {
    UiGroupRoot::OnInit(userData);
    m_Button->onClick().AddListener([this] { Close({}, [] {}); });
    RegisterUIMessageReceiver("ManualInfoShowInfo", MessageReceiver::Of(this, &ManualInfoUIGroup::ShowInfo));
    if (engine::GameObject* go = EngineObject()) go->SetActive(false);
}

void ManualInfoUIGroup::ShowInfo(const ManualInfoPara& para) {
    Open(std::any(para));
}

void ManualInfoUIGroup::OnOpen(const std::any& userData) {
    const auto* para = std::any_cast<ManualInfoPara>(&userData);
    if (!para) return;
    RefreshInfo(para->Id(), para->CurType());
    m_BkgRimRect->SetAnchoredPosition(para->Pos());
}

// Builds a temporary EquipItemLogic from the row, so that name, description and icon come from the
// item logic and need no second version here. If the row is missing, the texts of the previous
// item stay, and OnOpen still moves the box.
void ManualInfoUIGroup::RefreshInfo(int32_t id, ManualType type) {
    auto row = RowOf(type, id);
    if (!row) {
        engine::Log::Error("ManualInfoUIGroup: no row " + std::to_string(id) + " to show");
        return;
    }
    auto equip = std::make_shared<EquipItemLogic>();
    equip->SetType(Config::ItemType::Equip);
    equip->SetIsSuperEquip(type == ManualType::SuperEquip);
    equip->ItemLogic::Init(*row);
    equip->SetQuality(row->EquipQuality);
    equip->SetIconHelp(m_IconImage, {});
    m_NameText->SetText(equip->Name());
    m_QualityText->SetText(
        FillText("ManualInfoUIGroup", "{0}{1}",
                 {ItemEnum::GetItemQualityName(row->EquipQuality), GetManualTypeName(type)}));
    m_DescText->SetText(equip->Description());
    if (ResMgr* res = ResMgr::Instance())
        res->SetSpriteHelp(m_QuaRimImage, RimName(static_cast<int>(row->EquipQuality)));
}

}  // namespace ItemManualNS

// Compares the numbers behind the enum: qualities 2, 5, 2 become 5, 2, 2, with the two 2s in their
// old order. Rows must not be null, since the comparison reads through them; RefreshManualByType
// removes nulls first. The vector is taken by value, so a caller that passes a copy keeps its own
// order.
std::vector<std::shared_ptr<Config::EquipItemData>> ItemManual::SortedRows(
    std::vector<std::shared_ptr<Config::EquipItemData>> rows) {
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
        return static_cast<int>(a->EquipQuality) > static_cast<int>(b->EquipQuality);
    });
    return rows;
}

// Turns a slot's place inside the content into one for the box. The first two columns, at x 110
// and 280, shift by -70, the others by -770. The scroll term makes up for the content having
// moved: with h 1630 and v 0.5 it is 0.5 * (1630 - 790) = 420, so a slot at y -610 gives 420 - 610
// + 330 = 140. At v 1, or with content no taller than 790, it is 0.
engine::Vector2 ItemManual::InfoPosition(engine::Vector2 slotPos, float v, float h) {
    const float x = slotPos.x < 400 ? slotPos.x - 70 : slotPos.x - 770;
    const float y = (1 - v) * std::max(h - 790, 0.0f) + slotPos.y + 330;
    return {x, y};
}

void ItemManual::RegisterType() {
    UIFormType::Register<ItemManual>();
}

void ItemManual::InstallField() {
    UIFormRoot::InstallField();
    BindGroup(m_ManualInfoUIGroup, "ManualInfo");
    BindGroup(m_FishManualInfoUIGroup, "FishManualInfo");
    Bind(m_ContentRect, "Rim/ScrollView/Viewport/Content");
    Bind(m_CloseButton, "Rim/Close");
    Bind(m_EquipButton, "Rim/Equip");
    Bind(m_EquipImage, "Rim/Equip");
    Bind(m_SuperEquipButton, "Rim/SuperEquip");
    Bind(m_SuperEquipImage, "Rim/SuperEquip");
    Bind(m_ScrollViewScrollRect, "Rim/ScrollView");
    Bind(m_CountText, "Rim/Count");
    Bind(m_TitleImage, "Rim/Title");
}

void ItemManual::OnInit(const std::any& userData) {
    UIFormRoot::OnInit(userData);
    PinSortingOrder(kSortingOrder);
    m_CloseButton->onClick().AddListener([] {
        PlaySound(LibSounds::CloseButton);
        if (CoreHotFix::UI) CoreHotFix::UI->Close<ItemManual>();
    });
    m_EquipButton->onClick().AddListener([this] {
        PlaySound(LibSounds::NormalButton);
        if (curType != ManualType::Equip) RefreshManualByType(ManualType::Equip);
    });
    m_SuperEquipButton->onClick().AddListener([this] {
        PlaySound(LibSounds::NormalButton);
        if (curType != ManualType::SuperEquip) RefreshManualByType(ManualType::SuperEquip);
    });
    if (ResMgr* res = ResMgr::Instance()) res->SetLocalizedSprite(m_TitleImage, "BiaoTi_TuJian", true);
    RegisterUIMessageReceiver("ItemManualShowItemInfo", MessageReceiver::Of(this, &ItemManual::ShowItemInfo));
}

void ItemManual::OnOpen(const std::any& userData) {
    UIFormRoot::OnOpen(userData);
    // The user data must hold exactly a ManualType; anything else, an int included, leaves the
    // page as it was. SuperEquip is accepted too but starts on the ordinary page, and the player
    // switches with the tab.
    const auto* type = std::any_cast<ManualType>(&userData);
    if (!type) return;
    SetBtnStateByManualType(*type);
    RefreshManualByType(*type == ManualType::Fish ? ManualType::Fish : ManualType::Equip);
}

void ItemManual::SetBtnStateByManualType(ManualType type) {
    SetActive(m_EquipImage, type != ManualType::Fish);
    SetActive(m_SuperEquipButton, type != ManualType::Fish);
}

void ItemManual::ChangeBtnState(ManualType type) {
    ResMgr* res = ResMgr::Instance();
    if (!res) return;
    res->SetSpriteHelp(m_EquipImage,
                       std::string(type == ManualType::Equip ? "Btn_Red_Small" : "Btn_Black_Small"));
    res->SetSpriteHelp(m_SuperEquipImage,
                       std::string(type == ManualType::SuperEquip ? "Btn_Red_Small" : "Btn_Black_Small"));
}

void ItemManual::RefreshManualByType(ManualType type) {
    curType = type;
    ChangeBtnState(type);
    if (type == ManualType::Fish) {
        RefreshFishPage();
        return;
    }
    auto account = GeneralInfoLogic::Instance();
    std::vector<std::shared_ptr<EquipItemData>> rows;
    if (type == ManualType::SuperEquip) {
        if (auto table = ConfigDataMgr::GetSuperEquipConfig()) rows = table->BaseItemList;
    } else if (auto table = ConfigDataMgr::GetEquipConfig()) {
        rows = table->EquipItamDatas;
    }
    // rows is a copy of the table's list, so erasing and sorting leave the shared config alone.
    // Nulls must go before SortedRows and the loop below, which read through each row.
    rows.erase(std::remove(rows.begin(), rows.end(), nullptr), rows.end());
    if (rows.empty() || !account) return;
    const std::vector<int32_t>& got =
        type == ManualType::SuperEquip ? account->GotSuperEquips() : account->GotEquips();
    // Comes before the loop so that wanted already has its full length when the first
    // RefreshSlotInfo starts FillSlots.
    ClearSlotHelp(static_cast<int>(rows.size()));
    rows = SortedRows(std::move(rows));
    for (std::size_t i = 0; i < rows.size(); ++i)
        RefreshSlotInfo(ManualSlotPara().SetData(rows[i]).SetGotState(Contains(got, rows[i]->Id)),
                        static_cast<int>(i));
    SetText(m_CountText, GameText::Format("ItemManual", kCountKey,
                                          {static_cast<int>(got.size()), static_cast<int>(rows.size())}));
}

void ItemManual::RefreshFishPage() {
    auto account = GeneralInfoLogic::Instance();
    auto table = ConfigDataMgr::GetFishConfig();
    if (!table || !account) return;
    std::vector<std::shared_ptr<Config::FishData>> rows;
    for (const auto& row : table->BaseItemList)
        if (row) rows.push_back(row);
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
        return static_cast<int>(a->Quality) > static_cast<int>(b->Quality);
    });
    const std::vector<int32_t>& got = account->GotFishes();
    ClearSlotHelp(static_cast<int>(rows.size()));
    // Counts only fish that have a row: with caught ids 3 and 99 and no row 99, the text gets 1.
    int gotCount = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const bool has = Contains(got, rows[i]->Id);
        gotCount += has ? 1 : 0;
        RefreshSlotInfo(ManualSlotPara().SetFish(rows[i]).SetGotState(has), static_cast<int>(i));
    }
    SetText(m_CountText,
            GameText::Format("ItemManual", kCountKey, {gotCount, static_cast<int>(rows.size())}));
}

void ItemManual::ClearSlotHelp(int count) {
    wanted.resize(static_cast<std::size_t>(std::max(count, 0)));
    // A grid that grows or stays equal keeps its slots and has them redrawn. Only shrinking
    // rebuilds: going from 40 to 12 releases all 40 and makes 12 new ones, while 12 to 40 keeps 12
    // and adds 28.
    if (static_cast<int>(slots.size()) <= count) return;
    // Tells a load still under way that its slot belongs to the old grid; FillSlots compares the
    // number after its wait.
    ++generation_;
    for (std::size_t i = slots.size(); i-- > 0;)
        if (i < handles.size() && handles[i].IsValid()) handles[i].Release();
    slots.clear();
    handles.clear();
}

void ItemManual::RefreshSlotInfo(const ManualSlotPara& para, int index) {
    if (index < 0) return;
    if (static_cast<std::size_t>(index) >= wanted.size()) wanted.resize(static_cast<std::size_t>(index) + 1);
    // Stored before a slot is looked for, so one still loading picks up the newest wish when it
    // arrives.
    wanted[static_cast<std::size_t>(index)] = para;
    if (index < static_cast<int>(slots.size())) {
        slots[static_cast<std::size_t>(index)]->Refresh(para);
        return;
    }
    // One loop is enough, because a running FillSlots tests wanted.size() again after each slot. A
    // second would make slots for the same indexes.
    if (!filling_) FillSlots().Forget();
}

engine::Task<> ItemManual::FillSlots() {
    filling_ = true;
    // A weak pointer, so a pending load does not keep a closed form alive. After the wait, members
    // must not be touched until LiveForm has confirmed the form.
    std::weak_ptr<UIBase> self = weak_from_this();
    engine::Ref<engine::GameObject> content(m_ContentRect->gameObject());
    while (slots.size() < wanted.size()) {
        const int generation = generation_;
        auto handle = UITemplateLoader::Instantiate(kSlotTemplate, content.Get());
        engine::GameObject* go = co_await handle;
        auto form = LiveForm<ItemManual>(self);
        if (!form || !content.Get()) {
            if (handle.IsValid()) handle.Release();
            co_return;
        }
        // The grid was cleared during the wait, so the late object is given back and the loop
        // tries again under the current generation.
        if (generation != generation_) {
            if (handle.IsValid()) handle.Release();
            continue;
        }
        auto* slot = go ? go->AddComponent<ManualSlot>() : nullptr;
        if (!slot || !slot->Init()) {
            engine::Log::Error(std::string("ItemManual: the slot template \"") + kSlotTemplate +
                               "\" could not be made");
            if (handle.IsValid()) handle.Release();
            // Going on would request the same failing template over and over, since slots.size()
            // would not grow. A later RefreshSlotInfo for a missing index starts the loop again.
            break;
        }
        // The new slot takes the next free index. Index 7 is column 2, row 1, so x = 2.5 * 170 +
        // 25 = 450 and y = -100 - 170 = -270.
        const std::size_t index = slots.size();
        go->SetName("Slot" + std::to_string(index));
        if (auto* rect = engine::RectTransform::Of(go))
            rect->SetAnchoredPosition({(static_cast<float>(index % kColumns) + 0.5f) * kCell + 25,
                                       -kTop - static_cast<float>(index / kColumns) * kCell});
        slots.push_back(slot);
        handles.push_back(handle);
        slot->Refresh(wanted[index]);
    }
    // Adding kColumns - 1 rounds up, so a part-filled row counts in full: 12 slots give 16 / 5 = 3
    // rows and 3 * 170 + 100 = 610.
    const float height = static_cast<float>((slots.size() + kColumns - 1) / kColumns) * kCell + kTop;
    m_ContentRect->SetSizeDelta({m_ContentRect->sizeDelta().x, height});
    filling_ = false;
}

void ItemManual::ShowItemInfo(ManualSlot* const& slot) {
    if (!slot) return;
    if (curType == ManualType::Fish) {
        m_FishManualInfoUIGroup->Open(std::any(slot->Id()));
        return;
    }
    auto* rect = engine::RectTransform::Of(slot->gameObject());
    const engine::Vector2 pos = rect ? rect->anchoredPosition() : engine::Vector2{};
    // The slot's own position does not change with scrolling, so the scroll state is read at the
    // click and InfoPosition works it in.
    const float v = m_ScrollViewScrollRect->verticalNormalizedPosition();
    const float h = m_ContentRect->sizeDelta().y;
    Post("ManualInfoShowInfo",
         std::any(ManualInfoPara().SetId(slot->Id()).SetType(curType).SetPos(InfoPosition(pos, v, h))));
}

}  // namespace Halvoran
