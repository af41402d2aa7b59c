/*
 * Draws one bag slot and answers its clicks; a small page button is here too. Each Refresh first
 * records item, state and type in slotLogic, then RefreshBySlot paints from that record, and the
 * slot's click handlers read it again. Without a slotLogic, a refresh changes nothing and a slot
 * click only plays its sound. Two shared flags steer the clicks: AbandonItemInfo::IsBatchAbandon
 * makes a click mark the item instead of showing it, and ItemInfo::IsGift refuses some contents
 * and disables unlocking.
 */
#include "game/items/ItemSlot.h"

#include <string>

#include "config/model/ConfigDataMgr.h"
#include "config/model/ConfigEnums.h"
#include "config/tables/FishToolData.h"
#include "config/tables/ShopEnums.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/audio/LibSounds.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/resources/ResMgr.h"
#include "framework/ui/UIComponent.h"
#include "game/common/BagCommon.h"
#include "game/common/GameText.h"
#include "game/core/GameMgr.h"
#include "game/fishing/LakePearl.h"
#include "game/fishing/LakePearlLogic.h"
#include "game/items/AbandonItemInfo.h"
#include "game/items/ChangePage.h"
#include "game/items/EquipItemLogic.h"
#include "game/items/ItemInfo.h"
#include "game/items/ItemLogic.h"
#include "game/mainui/ConfirmPanel.h"
#include "game/player/PlayerLogic.h"
#include "game/rewards/RewardBoxLogic.h"

namespace Halvoran {

namespace {

using Config::ItemType;
using Corvane::Framework::Runtime::Audio::LibSounds;
using Corvane::Framework::Runtime::HotFix::CoreHotFix;
using Corvane::Framework::Runtime::HotFix::UI::OpenMode;
using namespace BagCommon;

constexpr const char* kUnlockKey = "[ItemSlot.2c9656db331ff7397f92c6bb5bb95d61]";
constexpr const char* kNoMoneyKey = "[ItemSlot.d4a216b1e3d05cf15cc4e61f02f9d70d]";
constexpr const char* kGiftRefusedKey = "[ItemSlot.eed8217698b80142201a2bbd31d00b16]";
constexpr const char* kPearlKey = "[ItemSlot.202aa77af5a686874a67500e6f3a3303]";
constexpr const char* kSamsaraKey = "[ItemSlot.9d683b4799d3013441918303dd92c168]";
constexpr const char* kRefinedKey = "[ItemSlot.47de7c01e9499ffcdb7f873ccf9f6ed5]";
constexpr const char* kPearlIcon = "LakePearl_0";

template <typename C>
bool Child(engine::GameObject* go, const char* who, const char* path, C*& field) {
    engine::GameObject* child = go->Find(path);
    field = child ? child->GetComponent<C>() : nullptr;
    if (!field) engine::Log::Error(std::string(who) + ": the slot has no " + path);
    return field != nullptr;
}

bool IsRefined(const ItemLogic* item) {
    auto* equip = dynamic_cast<const EquipItemLogic*>(item);
    return equip && equip->IsRefine();
}

}  // namespace

void ItemSlotLogic::Init() {
    curLogic = nullptr;
    state = SlotState::Locked;
    type = ItemType::None;
}

// Any state but Full clears the type, so a slot that is not Full yet needs a type, as the pearl's
// does, must get it after this call.
void ItemSlotLogic::ChangeSlotState(SlotState s) {
    state = s;
    if (s != SlotState::Full) type = ItemType::None;
}

// The price grows with the square of the groups of three above the base, which is 12 slots, or 24
// with the ad bag. With 18 slots and no ad bag k is 2, so 9 * 500 + 1000 = 5500; with 12 slots it
// is 1500. The cast makes the product a double, so the squaring cannot overflow int.
double ItemSlot::UnlockPrice(int32_t bagSlotCount, bool hasAdBag) {
    const int k = (bagSlotCount - (hasAdBag ? 24 : 12)) / 3;
    return static_cast<double>(k + 1) * (k + 1) * 500 + 1000;
}

bool ItemSlot::IsLakePearl() const {
    return slotLogic && slotLogic->Type() == ItemType::LakePearl;
}

bool ItemSlot::Init(int32_t num) {
    id = num;
    engine::GameObject* go = gameObject();
    // The && chain stops at the first missing child, so one is logged, not all. Listeners are
    // added only when every part was found.
    bool ok = Child(go, "ItemSlot", "LockBkg", btnUnlock) &&
              Child(go, "ItemSlot", "CountRim/Count", txtCount) &&
              Child(go, "ItemSlot", "ItemIcon", itemIcon) && Child(go, "ItemSlot", "CountRim", countRim) &&
              Child(go, "ItemSlot", "Bag_FX", refineFX) && Child(go, "ItemSlot", "ChooseTip", chooseTip);
    rimImage = go->GetComponent<engine::Image>();
    button = go->GetComponent<engine::Button>();
    if (!rimImage || !button) {
        engine::Log::Error("ItemSlot: the slot has no image or button of its own");
        ok = false;
    }
    if (!ok) return false;
    button->onClick().AddListener([this] { OnClickSlot(); });
    btnUnlock->onClick().AddListener([this] { OnClickUnlock(); });
    SetActive(chooseTip, false);
    return true;
}

// An item makes the slot Full whatever isLock says; isLock counts only without an item. isShow
// only decides whether a refined piece shows its effect.
void ItemSlot::Refresh(const std::shared_ptr<ItemLogic>& item, bool isLock, bool isShow) {
    if (!slotLogic) return;
    slotLogic->SetLogic(item);
    if (item) {
        SetActive(chooseTip, item->IsBatchAbandonChoosed());
        slotLogic->ChangeSlotState(SlotState::Full);
        slotLogic->ChangeItemType(item->Type());
    } else {
        SetActive(chooseTip, false);
        slotLogic->ChangeSlotState(isLock ? SlotState::Locked : SlotState::Empty);
    }
    RefreshBySlot(*slotLogic, isShow);
}

// The pearl slot holds no ItemLogic and is known by its type alone. The type is set after the
// state, because ChangeSlotState has just reset it. The pearl argument is not read; RefreshBySlot
// takes the level from the current player.
void ItemSlot::Refresh(const std::shared_ptr<LakePearlLogic>&, bool isLock) {
    if (!slotLogic) return;
    slotLogic->SetLogic(nullptr);
    slotLogic->ChangeSlotState(isLock ? SlotState::Locked : SlotState::Empty);
    slotLogic->ChangeItemType(ItemType::LakePearl);
    SetActive(chooseTip, false);
    RefreshBySlot(*slotLogic, true);
}

void ItemSlot::RefreshBySlot(const ItemSlotLogic& slot, bool isShow) {
    ResMgr* res = ResMgr::Instance();
    const std::shared_ptr<ItemLogic>& item = slot.CurLogic();
    if (item) {
        int quality = static_cast<int>(item->Quality());
        // A reward box brings its own rim quality, which replaces the item's quality.
        if (auto* box = dynamic_cast<RewardBoxLogic*>(item.get())) quality = box->RimQuality();
        SetRefineFXState(IsRefined(item.get()) && isShow);
        if (res) res->SetSpriteHelp(rimImage, RimName(quality));
        SetActive(itemIcon, true);
        item->SetIconHelp(itemIcon, {});
        SetActive(countRim, item->Count() > 1);
        if (item->Count() > 1) SetText(txtCount, GameMgr::GetValueChineseString(item->Count(), true, 2));
    } else if (slot.Type() == ItemType::LakePearl) {
        SetActive(itemIcon, true);
        SetActive(countRim, false);
        SetRefineFXState(false);
        if (res && PlayerLogic::Current() && PlayerLogic::Current()->LakePearl()) {
            // The pearl wears the rim of its level.
            auto row = ConfigDataMgr::GetFishToolData(Config::FishToolType::LakePearl,
                                                      PlayerLogic::Current()->LakePearl()->Lv());
            if (row && row->RimIcon.RuntimeKeyIsValid())
                res->SetSpriteHelp(rimImage, &row->RimIcon, {});
            else
                res->SetSpriteHelp(rimImage, std::string("ItemRim_None"));
            res->SetSpriteHelp(itemIcon, std::string(kPearlIcon));
        }
    } else {
        SetActive(itemIcon, false);
        SetActive(countRim, false);
        SetRefineFXState(false);
        if (res) res->SetSpriteHelp(rimImage, std::string("ItemRim_None"));
    }
    // Slots are unlocked three at a time, so one slot in three carries the button: locked ids 2, 5
    // and 8 show it, 3 and 4 do not.
    SetUnlockState(slot.State() == SlotState::Locked && id % 3 == 2);
}

void ItemSlot::SetIconHelp(const std::shared_ptr<ItemLogic>& item) {
    if (!item || !itemIcon) return;
    const ItemType type = item->Type();
    if (type == ItemType::Xinfa || type == ItemType::Box || type == ItemType::Herb ||
        type == ItemType::Elixir || type == ItemType::Equip || type == ItemType::Material)
        item->SetIconHelp(itemIcon, {});
}

void ItemSlot::SetRefineFXState(bool state) {
    SetActive(refineFX, state);
}

void ItemSlot::SetUnlockState(bool state) {
    SetActive(btnUnlock, state);
    // Gift mode leaves the button visible but not clickable. The button takes the flag only here,
    // so a change of mode reaches it at the next refresh.
    if (btnUnlock) btnUnlock->SetInteractable(!ItemInfo::IsGift);
}

double ItemSlot::GetUnlockNeed() const {
    const auto& player = PlayerLogic::Current();
    return player ? UnlockPrice(player->BagSlotCount(), player->HasAdBag()) : 0;
}

void ItemSlot::OnClickUnlock() {
    PlaySound(LibSounds::NormalButton);
    // The lambda captures nothing, so it does not depend on this slot still existing when the
    // player confirms. It works the price out again because money and bag size may have changed
    // while the panel was open. Having exactly the price is enough, and the 3 posted matches the
    // group size in UnlockPrice.
    ConfirmPanel::Ask(GameText::Format("ItemSlot", kUnlockKey, {GetUnlockNeed()}), [] {
        const auto& player = PlayerLogic::Current();
        if (!player) return;
        const double price = UnlockPrice(player->BagSlotCount(), player->HasAdBag());
        if (price <= player->Money()) {
            player->SetMoney(player->Money() - price);
            Post("AirBagUnLockSlot", std::any(3));
        } else {
            Toast(GameText::GS(kNoMoneyKey), true);
        }
    });
}

void ItemSlot::OnClickSlot() {
    PlaySound(LibSounds::NormalButton);
    if (AbandonItemInfo::IsBatchAbandon)
        AddAbandonItem();
    else
        ShowInfo();
}

void ItemSlot::ShowInfo() {
    if (!slotLogic) return;
    const std::shared_ptr<ItemLogic>& item = slotLogic->CurLogic();
    // Gift mode must turn these two away before the code below would open their details.
    if (ItemInfo::IsGift && (IsLakePearl() || (item && item->Type() == ItemType::Samsara))) {
        Toast(GameText::GS(kGiftRefusedKey));
        return;
    }
    if (item) {
        Post("ItemInfoShowInfo", std::any(item));
        return;
    }
    if (IsLakePearl() && !ItemInfo::IsGift && CoreHotFix::UI)
        CoreHotFix::UI->Open<LakePearl>(OpenMode::Cover);
}

void ItemSlot::AddAbandonItem() {
    if (!slotLogic) return;
    // The pearl has to be tested before the null check: its slot holds no item, so the click would
    // otherwise end without the message.
    if (IsLakePearl()) {
        Toast(GameText::GS(kPearlKey));
        return;
    }
    // An empty slot holds nothing to mark, and is never read.
    const std::shared_ptr<ItemLogic> item = slotLogic->CurLogic();
    if (!item) return;
    if (item->Type() == ItemType::Samsara) {
        Toast(GameText::GS(kSamsaraKey));
        return;
    }
    if (IsRefined(item.get())) {
        Toast(GameText::GS(kRefinedKey));
        return;
    }
    // The mark lives on the item, not the slot, so Refresh can restore the tip when the bag is
    // redrawn. item is a copied shared_ptr, which keeps the object alive even if a receiver of the
    // message refreshes this slot.
    item->SetIsBatchAbandonChoosed(!item->IsBatchAbandonChoosed());
    SetActive(chooseTip, item->IsBatchAbandonChoosed());
    Post(item->IsBatchAbandonChoosed() ? "AirBagAddBatchAbandonItem" : "AirBagRemoveBatchAbandonItem",
         std::any(item));
}

void ItemSlot::ResetChoosetTipState(bool isInit) {
    const std::shared_ptr<ItemLogic> item = slotLogic ? slotLogic->CurLogic() : nullptr;
    if (!item) {
        SetActive(chooseTip, false);
        return;
    }
    // With isInit the mark is removed from the item itself; otherwise only the tip is redrawn from
    // it. No message is posted, so receivers of the two batch messages are not told.
    if (isInit) item->SetIsBatchAbandonChoosed(false);
    SetActive(chooseTip, item->IsBatchAbandonChoosed());
}

// num counts from 0 and the label from 1, so page 0 reads 1. An empty action is allowed: the click
// then only plays its sound.
bool ChangePage::Init(int num, std::function<void()> action) {
    engine::GameObject* go = gameObject();
    engine::GameObject* text = go->Find("Text");
    txtPage = text ? text->GetComponent<engine::Text>() : nullptr;
    image = go->GetComponent<engine::Image>();
    auto* btn = go->GetComponent<engine::Button>();
    if (!txtPage || !image || !btn) {
        engine::Log::Error("ChangePage: the page button has no Text, image or button");
        return false;
    }
    clickAction = std::move(action);
    SetText(txtPage, num + 1);
    btn->onClick().AddListener([this] {
        PlaySound(LibSounds::NormalButton);
        if (clickAction) clickAction();
    });
    return true;
}

void ChangePage::ChangeSprite(bool isClick) {
    if (ResMgr* res = ResMgr::Instance())
        res->SetSpriteHelp(image, std::string(isClick ? "Page_1" : "Page_0"));
}

}  // namespace Halvoran
