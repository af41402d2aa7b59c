/*
 * Keeps one small card for each item marked for batch abandoning and throws the listed items away
 * once the player confirms. Cards load asynchronously: AddItem starts a task, and only when the
 * template arrives is the card set up, stored and laid out. Card pointers and load handles sit in
 * two vectors that share their indexes, so they must grow and shrink together. A run number and a
 * weak life flag let a late card find out that its list or its panel has gone. Init has to succeed
 * first, because AddItem does nothing without the content rect.
 */
#include "game/items/AbandonItemInfo.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "framework/audio/LibSounds.h"
#include "framework/ui/UITemplateLoader.h"
#include "game/common/BagCommon.h"
#include "game/common/GameText.h"
#include "game/core/ProfileMgr.h"
#include "game/items/ItemLogic.h"
#include "game/items/PlayerItemSlot.h"
#include "game/mainui/ConfirmPanel.h"
#include "game/player/PlayerLogic.h"

namespace Halvoran {

// Shared by all panels and read by the bag, so it outlives a single panel; Init and a confirmed
// abandon set it back to false.
bool AbandonItemInfo::IsBatchAbandon = false;

namespace {

using Corvane::Framework::Runtime::Audio::LibSounds;
using Corvane::Framework::Runtime::HotFix::UI::UITemplateLoader;
using namespace BagCommon;

constexpr const char* kCardTemplate = "ui/PlayerItemSlot.json";
constexpr const char* kNothingKey = "[AbandonItemInfo.3467234fbf5eba85d7259322e01e82d4]";
constexpr const char* kAskKey = "[AbandonItemInfo.4e2f24cc8bd67d2cf846643ef3d84a9d]";
// Distance between card centres, both across and down.
constexpr float kCardSpace = 130;

}  // namespace

bool AbandonItemInfo::Init() {
    engine::GameObject* go = gameObject();
    engine::GameObject* content = go->Find("AbandonItems/Viewport/Content");
    engine::GameObject* confirm = go->Find("AbandonConfirm");
    itemsContent = content ? engine::RectTransform::Of(content) : nullptr;
    btnAbandon = confirm ? confirm->GetComponent<engine::Button>() : nullptr;
    // Reset before the check below, so even a failed Init leaves the mode off.
    IsBatchAbandon = false;
    if (!itemsContent || !btnAbandon) {
        engine::Log::Error(
            "AbandonItemInfo: the panel has no AbandonItems/Viewport/Content or AbandonConfirm");
        return false;
    }
    btnAbandon->onClick().AddListener([this] {
        PlaySound(LibSounds::NormalButton);
        AbandonSeceletItems();
    });
    SetActive(go, false);
    return true;
}

void AbandonItemInfo::AddItem(const std::shared_ptr<ItemLogic>& item) {
    if (!item || !itemsContent) return;
    // The run number is taken now, at the call; the task compares it with run_ after loading.
    AddItemAsync(item, run_).Forget();
}

engine::Task<> AbandonItemInfo::AddItemAsync(std::shared_ptr<ItemLogic> item, int run) {
    // Both guards are taken before the wait, since the panel may be destroyed during it.
    // Afterwards the life flag is tested first, so that run_ is not read from a destroyed panel.
    std::weak_ptr<bool> alive = alive_;
    engine::Ref<engine::GameObject> content(itemsContent->gameObject());
    auto handle = UITemplateLoader::Instantiate(kCardTemplate, content.Get());
    engine::GameObject* go = co_await handle;
    // A mark taken back, or a list cleared, while the card was on its way leaves no card behind.
    if (alive.expired() || run != run_ || !content.Get() || !item->IsBatchAbandonChoosed()) {
        if (handle.IsValid()) handle.Release();
        co_return;
    }
    auto* card = go ? go->AddComponent<PlayerItemSlot>() : nullptr;
    // On failure neither vector has been touched yet, so releasing the handle is all the cleanup
    // needed.
    if (!card || !card->Init(UseScope::ShopItem)) {
        engine::Log::Error(std::string("AbandonItemInfo: the card template \"") + kCardTemplate +
                           "\" could not be made");
        if (handle.IsValid()) handle.Release();
        co_return;
    }
    card->RefreshInfo(item, false, ItemBelongCharacter::Player);
    if (card->button) card->button->SetInteractable(false);
    go->SetAsFirstSibling();
    // These two pushes belong together: DestroyCard uses one index for both vectors.
    selectedItemSlots.push_back(card);
    handles.push_back(handle);
    Layout();
}

void AbandonItemInfo::Layout() {
    // The newest card stands first, three to a row.
    const std::size_t n = selectedItemSlots.size();
    for (std::size_t i = 0; i < n; ++i) {
        // With four cards, index 3 gets place 0 at (-130, -65) and index 0 gets place 3 at (-130,
        // -195). The remainder is cast to int before 1 is taken off, because an unsigned 0 - 1
        // would wrap.
        const std::size_t place = n - 1 - i;
        if (auto* rect = engine::RectTransform::Of(selectedItemSlots[i]->gameObject()))
            rect->SetAnchoredPosition({static_cast<float>(static_cast<int>(place % 3) - 1) * kCardSpace,
                                       -kCardSpace / 2 - static_cast<float>(place / 3) * kCardSpace});
    }
    // Rounds up to whole rows: three cards give one row, four give two and a height of 2 * 130 +
    // 10 = 270.
    const float rows = static_cast<float>((n + 2) / 3);
    itemsContent->SetSizeDelta({itemsContent->sizeDelta().x, rows * kCardSpace + 10});
}

// The index must be below the number of cards. The remaining cards are not moved; RemoveItem calls
// Layout for that.
void AbandonItemInfo::DestroyCard(std::size_t index) {
    if (index < handles.size() && handles[index].IsValid()) handles[index].Release();
    selectedItemSlots.erase(selectedItemSlots.begin() + static_cast<std::ptrdiff_t>(index));
    handles.erase(handles.begin() + static_cast<std::ptrdiff_t>(index));
}

// Finds the card by the identity of the item object. A card still loading is not in the list yet;
// AddItemAsync drops it when the item's mark is gone.
void AbandonItemInfo::RemoveItem(const std::shared_ptr<ItemLogic>& item) {
    for (std::size_t i = 0; i < selectedItemSlots.size(); ++i) {
        if (selectedItemSlots[i]->Logic() != item) continue;
        DestroyCard(i);
        Layout();
        return;
    }
}

void AbandonItemInfo::ClearSelectedItemsList() {
    // Raised before the empty check, so cards still on their way are dropped even when none is
    // listed.
    ++run_;
    if (selectedItemSlots.empty()) return;
    // Goes from the back so that erasing does not shift the indexes still to come. The mark is
    // taken off while the card can still name its item.
    for (std::size_t i = selectedItemSlots.size(); i-- > 0;) {
        if (const auto& item = selectedItemSlots[i]->Logic()) item->SetIsBatchAbandonChoosed(false);
        DestroyCard(i);
    }
    Post("AirBagRefreshSlotInfo");
}

void AbandonItemInfo::Hide() {
    if (IsDestroyed()) return;
    ClearSelectedItemsList();
    SetActive(gameObject(), false);
}

void AbandonItemInfo::AbandonSeceletItems() {
    if (selectedItemSlots.empty()) {
        Toast(GameText::GS(kNothingKey));
        return;
    }
    std::weak_ptr<bool> alive = alive_;
    ConfirmPanel::Ask(
        GameText::Format("AbandonItemInfo", kAskKey, {static_cast<int>(selectedItemSlots.size())}),
        [this, alive] {
            if (alive.expired()) return;
            const auto& player = PlayerLogic::Current();
            // The items are copied out first, so nothing that Abandon or RemoveItem sets off can
            // disturb a walk over the cards.
            std::vector<std::shared_ptr<ItemLogic>> items;
            for (PlayerItemSlot* card : selectedItemSlots)
                if (card->Logic()) items.push_back(card->Logic());
            for (const auto& item : items) {
                item->Abandon();
                if (player) player->RemoveItem(item);
            }
            for (std::size_t i = selectedItemSlots.size(); i-- > 0;) DestroyCard(i);
            // Cards that were still loading belong to the finished run and are dropped on arrival.
            ++run_;
            SetActive(gameObject(), false);
            // Posted after the items have left the player, so the bag's refresh no longer finds
            // them; the save likewise comes after the removal.
            Post("AirBagRefreshSlotInfo");
            Post("AirBagResetBatchAbandonBtn");
            ProfileMgr::Instance()->Save();
            IsBatchAbandon = false;
        });
}

}  // namespace Halvoran
