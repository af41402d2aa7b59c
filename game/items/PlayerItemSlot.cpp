/*
 * Draws an item or a reward on a card and turns a click into the action of the card's use scope.
 * Init must come first, since it binds the widgets and the click; a RefreshInfo overload then
 * stores what is shown, and the click handlers read that stored item or reward. Most outcomes
 * leave as messages to the panel that owns the card, while a card reward is granted right here.
 * The choose mark is driven by RefreshState or by the click itself, depending on the scope.
 */
#include "game/items/PlayerItemSlot.h"

#include <string>

#include "config/model/ConfigDataMgr.h"
#include "config/model/ConfigEnums.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/audio/LibSounds.h"
#include "framework/resources/ResMgr.h"
#include "game/archery/Altitude.h"
#include "game/archery/CastItemPara.h"
#include "game/common/BagCommon.h"
#include "game/common/GameText.h"
#include "game/fishing/FishLogic.h"
#include "game/items/AirBag.h"
#include "game/items/EquipItemLogic.h"
#include "game/items/ItemLogic.h"
#include "game/items/TransactionItemPara.h"
#include "game/player/PlayerLogic.h"
#include "game/rewards/RewardLogic.h"

namespace Halvoran {

namespace {

using Corvane::Framework::Runtime::Audio::LibSounds;
using namespace BagCommon;

constexpr const char* kNotYetKey = "[PlayerItemSlot.b3e503de0b7d264efceb8f1bb0d5e63f]";
constexpr const char* kCollectedKey = "[PlayerItemSlot.5ffd446259f512547672320591bdce66]";
constexpr const char* kBagFullKey = "[PlayerItemSlot.44270ddd87522e4c9e808f5cdb0cc325]";
constexpr const char* kCastFullKey = "[PlayerItemSlot.853fb6cbd9dc6096f1a7aad3b214fb8e]";
constexpr const char* kCannotSellKey = "[PlayerItemSlot.8745ad0a9a624a4aef13c8120575819b]";
constexpr const char* kOnShelfKey = "[PlayerItemSlot.b76749c23bad775dc785a704e7201c86]";
constexpr const char* kRefinedKey = "[PlayerItemSlot.6bae343563fedf7992890be46b6bce3a]";

// Binds one component by its path below the card. A missing child and a child without the
// component both leave the field null and are logged alike.
template <typename C>
bool Child(engine::GameObject* go, const char* path, C*& field) {
    engine::GameObject* child = go->Find(path);
    field = child ? child->GetComponent<C>() : nullptr;
    if (!field) engine::Log::Error(std::string("PlayerItemSlot: the card has no ") + path);
    return field != nullptr;
}

}  // namespace

bool PlayerItemSlot::Init(UseScope useScope) {
    engine::GameObject* go = gameObject();
    // The chain stops at the first failure, so only that child is logged and the fields after it
    // are not looked up.
    const bool ok = Child(go, "ItemIcon", imgIcon) && Child(go, "Count", txtCount) &&
                    Child(go, "ChooseTip", chooseTip) && Child(go, "ChooseTip/TextImage", textImage) &&
                    Child(go, "GetRewardTip", transGetRewardTip);
    rimImage = go->GetComponent<engine::Image>();
    button = go->GetComponent<engine::Button>();
    if (!ok || !rimImage || !button) {
        // When a child was missing, Child has already logged it; this message covers only the
        // card's own image and button.
        if (ok) engine::Log::Error("PlayerItemSlot: the card has no image or button of its own");
        return false;
    }
    if (ResMgr* res = ResMgr::Instance()) res->SetLocalizedSprite(textImage, "YiXuanZhongWenZi", true);
    scope = useScope;
    SetActive(chooseTip, false);
    SetActive(transGetRewardTip, false);
    SetActive(txtCount, false);
    switch (useScope) {
        case UseScope::None:
            button->SetInteractable(false);
            break;
        case UseScope::ShopItem:
        case UseScope::TransactionItem:
        case UseScope::TreeItem:
        case UseScope::CastArror:
        case UseScope::CardReward:
            // The listener captures this card and is added on every Init, so Init should run once
            // per card and the card must live as long as its button can be clicked.
            button->onClick().AddListener([this] { OnClickSlot(); });
            break;
        default:
            engine::Log::Debug("未设定物品的使用范围");
            break;
    }
    return true;
}

// An NPC's card always shows the item passed in, even with isReset set. For the player, isReset
// ignores the item and turns the card back into an empty one.
void PlayerItemSlot::RefreshInfo(const std::shared_ptr<ItemLogic>& l, bool isReset,
                                 ItemBelongCharacter belongs) {
    ResMgr* res = ResMgr::Instance();
    shownBelongs = belongs;
    if (belongs == ItemBelongCharacter::NPC || !isReset) {
        logic = l;
        // With no item only the stored one is cleared; the picture and count stay as they were.
        if (!l) return;
        // A count is shown from 2 upwards; a single item carries no number.
        SetActive(txtCount, l->Count() > 1);
        if (l->Count() > 1) SetText(txtCount, l->Count());
        if (auto* fish = dynamic_cast<FishLogic*>(l.get())) {
            // A fish shows its list picture in its quality's rim.
            if (fish->HeadIcon() && imgIcon) imgIcon->SetSprite(fish->HeadIcon());
            if (res) res->SetSpriteHelp(rimImage, ConfigDataMgr::GetFishQuaRimByQua(fish->FishQuality()), {});
            // Leaving here keeps the general icon and rim below from replacing the fish's own.
            return;
        }
        l->SetIconHelp(imgIcon, {});
        if (res) res->SetSpriteHelp(rimImage, RimName(static_cast<int>(l->Quality())));
        return;
    }
    // Clearing the item also changes the click: an empty trade card of the player asks the panel
    // to load the player's items.
    logic = nullptr;
    SetActive(txtCount, false);
    if (res) {
        res->SetSpriteHelp(rimImage, std::string("ItemRim_None"));
        res->SetSpriteHelp(imgIcon, std::string("JiaHao"));
    }
}

// Stores the reward for OnClickCardReward. Passing null makes later clicks do nothing, without
// redrawing the card.
void PlayerItemSlot::RefreshInfo(const std::shared_ptr<RewardLogic>& reward) {
    curReward = reward;
    if (!reward) return;
    // A collected reward only gets its mark; its icon and rim are not set on this path.
    if (reward->HasGetReward()) {
        SetActive(transGetRewardTip, true);
        return;
    }
    SetActive(transGetRewardTip, false);
    if (ResMgr* res = ResMgr::Instance()) {
        res->SetSpriteHelp(imgIcon, reward->GetIconPath());
        res->SetSpriteHelp(rimImage, RimName(reward->Quality()));
    }
}

void PlayerItemSlot::RefreshState(const std::shared_ptr<ItemLogic>& l, bool isBatch) {
    // The match is by object, not by value: two equal items held separately do not count as the
    // same one.
    if (l && l == logic) {
        if (!isBatch) {
            SetChooseTipState(l->IsOnSale());
            return;
        }
        SetChooseTipState(l->IsBatchSale());
        // An item that has left the batch is also reported to the shop panel, so its list can drop
        // it.
        if (!l->IsBatchSale()) Post("ShopPanelRemoveBatchItem", std::any(l));
        return;
    }
    if (isBatch && l)
        SetChooseTipState(l->IsBatchSale());
    else
        SetChooseTipState(false);
}

void PlayerItemSlot::SetChooseTipState(bool state) {
    SetActive(chooseTip, state);
}

void PlayerItemSlot::OnClickSlot() {
    switch (scope) {
        case UseScope::ShopItem:
            OnClickShopItem();
            break;
        case UseScope::TransactionItem:
            OnClickTransactionItem();
            break;
        case UseScope::TreeItem:
            Post("TreePanelChooseItem", std::any(this));
            break;
        case UseScope::CastArror: {
            // The mark itself is the record of the choice; no separate flag is kept. A full cast
            // list therefore refuses only new choices, while a marked card can still be unmarked.
            const bool marked = chooseTip && chooseTip->gameObject()->activeSelf();
            if (!Altitude::CanAddEquipToCast && !marked) {
                Toast(GameText::GS(kCastFullKey));
                break;
            }
            SetChooseTipState(!marked);
            // The message carries the state after the click: clicking an unmarked card sends true.
            Post("CastArrorPanelUIGroupRefreshProcessText",
                 std::any(CastItemPara().SetItem(logic).SetIsChoosed(!marked)));
            break;
        }
        case UseScope::CardReward:
            OnClickCardReward();
            break;
        default:
            break;
    }
}

// Every other type is refused, so clicking a material in the shop ends in the cannot-sell toast.
bool PlayerItemSlot::JudgeCanSell(Config::ItemType type) {
    using Config::ItemType;
    return type == ItemType::Herb || type == ItemType::Elixir || type == ItemType::Equip ||
           type == ItemType::Fish;
}

// The checks run in order and the first that fails picks the toast: refined equipment that is
// already on sale gets the on-shelf text, not the refined one.
void PlayerItemSlot::OnClickShopItem() {
    PlaySound(LibSounds::NormalButton);
    // Only the player's own items are offered for sale: a slot showing a character's offer (the social
    // list's) chooses nothing.
    if (!logic || logic->Belongs() != ItemBelongCharacter::Player) return;
    if (!JudgeCanSell(logic->Type())) {
        Toast(GameText::GS(kCannotSellKey));
        return;
    }
    if (logic->IsOnSale()) {
        Toast(GameText::GS(kOnShelfKey));
        return;
    }
    if (auto* equip = dynamic_cast<EquipItemLogic*>(logic.get()); equip && equip->IsRefine()) {
        Toast(GameText::GS(kRefinedKey));
        return;
    }
    Post("ShopPanelSetChooseItem", std::any(logic));
    // In a batch the mark is left to RefreshState, which takes it from the item's IsBatchSale.
    if (!IsSaleBatch) SetChooseTipState(true);
}

void PlayerItemSlot::OnClickTransactionItem() {
    PlaySound(LibSounds::NormalButton);
    // The side comes from the last RefreshInfo, not from the item, so an NPC's empty card is still
    // known as the NPC's and does nothing.
    if (shownBelongs == ItemBelongCharacter::NPC) {
        if (logic)
            Post("TransactionPanelShowTransactionItemInfo",
                 std::any(
                     TransactionItemPara().SetItemLogic(logic).SetItemImage(imgIcon).SetIsPlayerItem(false)));
        return;
    }
    if (!logic) {
        Post("TransactionPanelLoadPlayerItems", std::any(false));
        return;
    }
    const auto* rect = engine::RectTransform::Of(gameObject());
    // Built before any message goes out, so it keeps the item, the rechoose flag and the position
    // as they were at the click, even if the panel refreshes this card while loading items.
    const TransactionItemPara para = TransactionItemPara()
                                         .SetItemLogic(logic)
                                         .SetItemImage(imgIcon)
                                         .SetIsRechoose(logic->IsOnTransaction())
                                         .SetPosX(rect ? rect->anchoredPosition().x : 0);
    // For an item already in the trade, the player's items are loaded first and its info is shown
    // after.
    if (logic->IsOnTransaction()) Post("TransactionPanelLoadPlayerItems", std::any(true));
    Post("TransactionPanelShowTransactionItemInfo", std::any(para));
}

void PlayerItemSlot::OnClickCardReward() {
    PlaySound(LibSounds::NormalButton);
    if (!curReward) return;
    // Starts false, so the owner has to call SetCanGetReward(true) before a click can collect
    // anything.
    if (!canGetReward) {
        Toast(GameText::GS(kNotYetKey));
        return;
    }
    if (curReward->HasGetReward()) {
        Toast(GameText::GS(kCollectedKey));
        return;
    }
    const auto& player = PlayerLogic::Current();
    if (!player) return;
    // Only rewards that count as real items need a free bag slot; others are granted even with a
    // full bag.
    if (AirBag::IsRealItem(curReward->RewardType()) && !player->JudgeHasEnoughSlot(1)) {
        Toast(GameText::GS(kBagFullKey));
        return;
    }
    // Nothing here waits for the task: the toast, the mark and the collected flag all follow
    // within the same click.
    engine::Task<> grant = curReward->GetReward(player.get(), false, false, true, nullptr);
    grant.Forget();
    Toast(curReward->GetRewardDesc(false, 0));
    SetActive(transGetRewardTip, true);
    // This flag makes the next click stop at the already-collected toast, so the reward is granted
    // only once.
    curReward->SetHasGetReward(true);
}

}  // namespace Halvoran
