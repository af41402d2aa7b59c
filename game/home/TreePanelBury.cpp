// The tree window's bury page: the three slots, the bury tip, and the chooser that takes an item from the
// bag into an empty slot or a buried item back into the bag.
#include <algorithm>
#include <any>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/ui/UIComponent.h"
#include "framework/ui/UITemplateLoader.h"
#include "framework/ui/game/BaseContent.h"
#include "framework/ui/game/LiveForm.h"
#include "game/common/GameText.h"
#include "game/common/TipPara.h"
#include "game/common/UiPost.h"
#include "game/home/TreeLogic.h"
#include "game/home/TreePanel.h"
#include "game/home/TreeSlot.h"
#include "game/items/EquipItemLogic.h"
#include "game/items/ItemLogic.h"
#include "game/items/PlayerItemSlot.h"
#include "game/player/PlayerLogic.h"

namespace Halvoran {

namespace {

using Config::ItemType;
using Corvane::Framework::Runtime::HotFix::CoreHotFix;
using Corvane::Framework::Runtime::HotFix::UI::UITemplateLoader;

constexpr const char* kCardTemplate = "ui/PlayerItemSlot.json";
constexpr float kCardSpace = 20;
constexpr float kCardTop = 20;
constexpr const char* kOverQuaKey = "[TreePanelLogic.a20d1fe7d9cd76cbf16b19fb8cc4061e]";
constexpr const char* kOverSlotKey = "[TreePanelLogic.3f93c832b2ead90feaddf715f2ba74ce]";
constexpr const char* kTipEndKey = "[TreePanelLogic.b98239e10c4e2a2c8517ec3cdd9ce808]";
constexpr const char* kBuryTitleKey = "[TreePanelLogic.6348fc5ffdf61e17f5954b276eb506c3]";
constexpr const char* kBuryTipKey = "[TreePanelLogic.c221e5446ce8599731f0ca5c8f534a66]";
constexpr const char* kTakeTitleKey = "[TreePanelLogic.d74eccfd6e1b8b0dd70e734190b38fb9]";
constexpr const char* kTakeTipKey = "[TreePanelLogic.e3d5b390ca8ae1b63212e85bac04df8e]";
constexpr const char* kNoItemKey = "[TreePanelLogic.3192ca96d090c113563a04700355d27e]";
// This text has the same hash as kLockedHash in TreeSlot.cpp, but is looked up under this window's
// own scope.
constexpr const char* kLockedKey = "[TreePanelLogic.8bb2e2a399300c7a291aa4448b64c081]";
constexpr const char* kNoSlotKey = "[TreePanelLogic.7bffa308eab6550ac9844c670c24bb84]";
constexpr const char* kBagFullKey = "[TreePanelLogic.c5cc5e9959673f107bd1d459ded45fac]";

// Null map entries are skipped, so a slot entry without an item does not count as buried. The
// result holds shared pointers and stays valid if the player's map changes afterwards.
std::vector<std::shared_ptr<ItemLogic>> Buried(PlayerLogic& player) {
    std::vector<std::shared_ptr<ItemLogic>> items;
    for (const auto& entry : player.TreeItems())
        if (entry.second) items.push_back(entry.second);
    return items;
}

bool HasState(const TreeLogic& tree, TreeStateType type) {
    const auto& states = tree.StateTypes();
    return std::find(states.begin(), states.end(), type) != states.end();
}

}  // namespace

// The order is first, second, third. An entry can be null, so callers test each pointer before
// using it.
std::vector<TreeSlot*> TreePanel::Slots() const {
    return {m_FirstSlotTreeSlot, m_SecondSlotTreeSlot, m_ThirdSlotTreeSlot};
}

void TreePanel::RefreshSlots() {
    if (IsDestroyed()) return;
    for (TreeSlot* slot : Slots())
        if (slot) slot->RefreshInfo();
}

// Taking out needs at least one buried item, while burying is left to the player's own check. With
// no current player both buttons keep their previous state.
void TreePanel::SetBuryBtnState() {
    const auto& player = PlayerLogic::Current();
    if (!player) return;
    m_BuryOutButton->SetInteractable(!Buried(*player).empty());
    m_BuryInButton->SetInteractable(player->JudgeCanBuryIn());
}

// Builds the warning from up to two lines. If both checks hit, the text is the quality line, a
// line break, the slot line and then the shared ending; if neither hits, the ending is left out
// too. With no player, tree or buried item the text is set to empty, which wipes a warning from an
// earlier state.
void TreePanel::SetBuryTip() {
    const auto& player = PlayerLogic::Current();
    const auto tree = player ? player->TreeLogic() : nullptr;
    std::string tip;
    if (tree) {
        const auto items = Buried(*player);
        if (!items.empty()) {
            if (!tree->JudgeBenefit(items)) tip = GameText::GS(kOverQuaKey);
            if (player->JudgeOverSlot()) {
                if (!tip.empty()) tip += "\n";
                tip += GameText::GS(kOverSlotKey);
            }
            if (!tip.empty()) tip += GameText::GS(kTipEndKey);
        }
    }
    SetText(m_BuryTipText, tip);
}

void TreePanel::ReturnBury() {
    SetActive(m_HistoryButton, true);
    SetTopRim(TreePanelState::TreeInfo);
    SetActive(m_BuryPartRectTransform, false);
    SetActive(m_BuryBtnPartRectTransform, false);
    SetActive(m_PlantPartRectTransform, true);
    SetActive(m_BtnPanelRectTransform, true);
}

// The page is switched first, then the chooser is laid over it for the wanted direction.
void TreePanel::ShowBuryInOrOutPanel(const bool& isIn) {
    ChangePage(TreePanelPage::Bury);
    ShowBuryPanelByState(isIn);
}

// Records the step and shows the matching part together. ChooseItem tests the recorded step, so
// showing a part without going through here would leave card clicks ignored.
void TreePanel::SetBuryPanelState(BuryPanelState state) {
    buryPanelState = state;
    SetActive(m_ChooseBuryPanelRectTransform, state != BuryPanelState::Close);
    SetActive(m_ChooseItemRectTransform, state == BuryPanelState::ChooseItem);
    SetActive(m_ChooseSlotRectTransform, state == BuryPanelState::ChooseSlot);
}

// Lists what may be buried, in bag order: everything except Samsara items, null entries and
// equipment whose IsRefine is true. It serves both to build the cards and to recheck a clicked
// card, so a rule added here applies to both.
std::vector<std::shared_ptr<ItemLogic>> TreePanel::BuryCandidates() const {
    std::vector<std::shared_ptr<ItemLogic>> items;
    const auto& player = PlayerLogic::Current();
    if (!player) return items;
    for (const auto& [type, list] : player->GotItems()) {
        if (type == ItemType::Samsara) continue;
        for (const auto& item : list) {
            if (!item) continue;
            if (auto* equip = dynamic_cast<EquipItemLogic*>(item.get()); equip && equip->IsRefine()) continue;
            items.push_back(item);
        }
    }
    return items;
}

// Starts the chooser. Burying goes through two steps, item then slot, and needs fresh cards;
// taking out begins directly at the slot step, because the slot itself identifies the item.
void TreePanel::ShowBuryPanelByState(bool isIn) {
    const auto& player = PlayerLogic::Current();
    if (isIn) {
        SetHistoryPanel(false);
        isBuryIn = true;
        SetBuryPanelState(BuryPanelState::ChooseItem);
        // Clearing must come before the refill: it raises itemRun_, and the refill is started with
        // that new number. The other way round, the new fill would see itself as outdated and
        // stop.
        ClearItemCards();
        RefreshPlayerItemsAsync(itemRun_).Forget();
        ClearChosenItem();
        ClearChosenSlot();
        SetActive(m_HistoryButton, false);
        SetText(m_ChooseSlotTitleText, GameText::GS(kBuryTitleKey));
        SetText(m_ChooseSlotTipText, GameText::GS(kBuryTipKey));
        SetActive(m_ChooseSlotTipText, true);
        return;
    }
    isBuryIn = false;
    SetBuryPanelState(BuryPanelState::ChooseSlot);
    SetText(m_ChooseSlotTitleText, GameText::GS(kTakeTitleKey));
    SetText(m_ChooseSlotTipText, GameText::GS(kTakeTipKey));
    const auto tree = player ? player->TreeLogic() : nullptr;
    // When taking out, the hint is shown only if the tree is currently in the OverCount or OverQua
    // state.
    SetActive(m_ChooseSlotTipText,
              tree && (HasState(*tree, TreeStateType::OverCount) || HasState(*tree, TreeStateType::OverQua)));
}

// Empties the card list and cancels a fill still in progress. Raising itemRun_ makes a suspended
// RefreshPlayerItemsAsync stop at its next check instead of adding old cards to the new list.
void TreePanel::ClearItemCards() {
    ++itemRun_;
    // Counts down with an unsigned index: three handles are visited as 2, 1, 0, and an empty list
    // skips the loop without wrapping around.
    for (std::size_t i = itemCardHandles.size(); i-- > 0;)
        if (itemCardHandles[i].IsValid()) itemCardHandles[i].Release();
    itemCardHandles.clear();
    playerItemSlotList.clear();
    // The chosen card was among those just released, so its pointer is dropped here without
    // touching the card; ClearChosenItem then finds null and does not call into it.
    curChosenItemSlot = nullptr;
    if (m_PlayerItemContentRectTransform) {
        const engine::Vector2 size = m_PlayerItemContentRectTransform->sizeDelta();
        // The width is kept and the height returns to zero, so the content does not keep the
        // length of the old list.
        m_PlayerItemContentRectTransform->SetSizeDelta({size.x, 0});
    }
}

// The mark has to be removed before the pointer is cleared, since the pointer is the way to reach
// the card.
void TreePanel::ClearChosenItem() {
    if (curChosenItemSlot) curChosenItemSlot->SetChooseTipState(false);
    curChosenItemSlot = nullptr;
    curChosenLogic = nullptr;
}

// Creates one card per candidate, waiting for each template in turn. The window may close or start
// another fill during a wait, so members are used directly only before the first wait and through
// the checked form after it. The candidate list is a snapshot that lives as long as the loop.
engine::Task<> TreePanel::RefreshPlayerItemsAsync(int run) {
    std::weak_ptr<UIBase> self = weak_from_this();
    if (!m_PlayerItemContentRectTransform) co_return;
    engine::Ref<engine::GameObject> content(m_PlayerItemContentRectTransform->gameObject());
    for (const auto& item : BuryCandidates()) {
        auto handle = UITemplateLoader::Instantiate(kCardTemplate, content.Get());
        engine::GameObject* go = co_await handle;
        auto form = LiveForm<TreePanel>(self);
        // Stops when the window is gone, a newer fill has begun or the content object no longer
        // exists. This handle is not yet in itemCardHandles, so ClearItemCards could not release
        // it and it must be released here.
        if (!form || form->itemRun_ != run || !content.Get()) {
            if (handle.IsValid()) handle.Release();
            co_return;
        }
        auto* card = go ? go->AddComponent<PlayerItemSlot>() : nullptr;
        if (!card || !card->Init(UseScope::TreeItem)) {
            engine::Log::Error(std::string("TreePanel: the item card \"") + kCardTemplate +
                               "\" could not be made");
            // A card that fails ends the whole fill; cards added earlier stay usable.
            if (handle.IsValid()) handle.Release();
            co_return;
        }
        card->RefreshInfo(item, false, ItemBelongCharacter::Player);
        // The name uses the count before the card is added, so the first is Card0 and the second
        // Card1.
        go->SetName("Card" + std::to_string(form->playerItemSlotList.size()));
        form->playerItemSlotList.push_back(card);
        form->itemCardHandles.push_back(handle);
        BaseContent::AddItemToContent(engine::RectTransform::Of(go), form->m_PlayerItemContentRectTransform,
                                      kCardSpace, kCardTop, true);
    }
}

// Accepts a click only during the item step and only from a card in the current list. The search
// compares pointers without reading the card, so a card that has left the list is turned away
// before its Logic is called.
void TreePanel::ChooseItem(PlayerItemSlot* const& card) {
    if (IsDestroyed() || !card || buryPanelState != BuryPanelState::ChooseItem) return;
    if (std::find(playerItemSlotList.begin(), playerItemSlotList.end(), card) == playerItemSlotList.end())
        return;
    // The bag may have changed since the cards were made, so the item must still be a candidate
    // now.
    const auto candidates = BuryCandidates();
    if (std::find(candidates.begin(), candidates.end(), card->Logic()) == candidates.end()) return;
    if (curChosenItemSlot) curChosenItemSlot->SetChooseTipState(false);
    curChosenItemSlot = card;
    card->SetChooseTipState(true);
    curChosenLogic = card->Logic();
}

// Moves on to the slot step; the chosen item stays in curChosenLogic until ConfirmSlot uses it.
void TreePanel::ConfirmItem() {
    if (!curChosenLogic) {
        Toast(GameText::GS(kNoItemKey));
        return;
    }
    SetBuryPanelState(BuryPanelState::ChooseSlot);
}

void TreePanel::ReturnItem() {
    SetBuryPanelState(BuryPanelState::Close);
    ClearChosenItem();
}

// Marks a slot as the choice if it is unlocked and suits the current direction. A locked third
// slot brings up the purchase offer, and another locked slot just gives a message.
void TreePanel::ChooseSlot(TreeSlot* slot) {
    const auto& player = PlayerLogic::Current();
    if (!slot || !player) return;
    if (slot->IsUnlocked()) {
        const bool holds = player->JudgeHasTreeItem(slot->SlotPos());
        // Burying needs an empty slot and taking out a filled one. With isBuryIn true a slot that
        // holds an item is ignored; with isBuryIn false an empty one is.
        if (holds == isBuryIn) return;
        if (curChosenSlot) curChosenSlot->SetChosen(false);
        curChosenSlot = slot;
        slot->SetChosen(true);
        return;
    }
    if (slot->SlotPos() == TreeSlotPos::Third)
        TreeSlot::OfferThirdSlot("TreePanelLogic");
    else
        Toast(GameText::GS(kLockedKey));
}

// Unmarks all three slots, not just the remembered one, so no mark can be left behind.
void TreePanel::ClearChosenSlot() {
    curChosenSlot = nullptr;
    for (TreeSlot* slot : Slots())
        if (slot) slot->SetChosen(false);
}

// Goes one step back: to the item cards when burying, or out of the chooser when taking out, which
// has no item step.
void TreePanel::ReturnChoSlot() {
    ClearChosenSlot();
    SetBuryPanelState(isBuryIn ? BuryPanelState::ChooseItem : BuryPanelState::Close);
}

// Carries out the chosen move and then redraws the page. Without a chosen slot it shows a message
// and leaves the chooser open.
void TreePanel::ConfirmSlot() {
    const auto& player = PlayerLogic::Current();
    if (!curChosenSlot) {
        Toast(GameText::GS(kNoSlotKey));
        return;
    }
    if (!player) return;
    SetBuryPanelState(BuryPanelState::Close);
    const TreeSlotPos pos = curChosenSlot->SlotPos();
    if (isBuryIn) {
        if (curChosenLogic) {
            player->SetTreeItem(pos, curChosenLogic);
            Post("AirBagRefreshSlotInfo");
        }
    } else if (player->JudgeCanAddToBag(pos)) {
        Post("AirBagRefreshSlotInfo");
        player->TakeOutTreeItem(pos);
    } else {
        Toast(GameText::GS(kBagFullKey));
    }
    // Every path that gets this far, including a full bag, ends with both choices cleared. The
    // slots, buttons and warning are refreshed last because they read the player's data after the
    // move.
    curChosenSlot->SetChosen(false);
    curChosenSlot = nullptr;
    ClearChosenItem();
    RefreshSlots();
    SetActive(m_BuryPartRectTransform, true);
    SetBuryBtnState();
    SetBuryTip();
}

}  // namespace Halvoran
