/*
 * Runs the bag window: it shows the player's items a page at a time, folds and unfolds, and passes
 * taps and messages on to the detail and batch-abandon panels. InstallField binds the children
 * that OnInit then uses; OnInit sets the folded state, starts the tasks that make slots and page
 * tabs, and registers the messages by which other code drives the bag. RefreshSlotInfo is the
 * meeting point of the data: it reads the current player's items afresh and spreads one page of
 * them over the same slot widgets. ChangeBagState does all the folding and unfolding, with isShow
 * as the state aimed at and isChanging as the lock. Work that outlasts a call, such as tweens,
 * loads and the money listener, holds the form weakly and looks it up again before use.
 */
#include "game/items/AirBag.h"

#include <cmath>
#include <exception>
#include <string>

#include "config/model/ConfigEnums.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/audio/LibSounds.h"
#include "framework/ui/FormsByName.h"
#include "framework/ui/MessageReceiver.h"
#include "framework/ui/UIFormType.h"
#include "framework/ui/UITemplateLoader.h"
#include "framework/ui/game/LiveForm.h"
#include "game/common/BagCommon.h"
#include "game/common/GameText.h"
#include "game/core/GameMgr.h"
#include "game/core/GeneralInfoLogic.h"
#include "game/items/AbandonItemInfo.h"
#include "game/items/ChangePage.h"
#include "game/items/EquipItemLogic.h"
#include "game/items/ItemInfo.h"
#include "game/items/ItemLogic.h"
#include "game/items/ItemSlot.h"
#include "game/missions/GuidePanel.h"
#include "game/player/PlayerLogic.h"

namespace Halvoran {

namespace {

using Config::ItemType;
using Corvane::Framework::Runtime::Audio::LibSounds;
using Corvane::Framework::Runtime::HotFix::UI::MessageReceiver;
using Corvane::Framework::Runtime::HotFix::UI::UIFormType;
using Corvane::Framework::Runtime::HotFix::UI::UITemplateLoader;
using namespace BagCommon;

constexpr const char* kSlotTemplate = "ui/ItemSlot.json";
constexpr const char* kPageTemplate = "ui/ChangePage.json";
constexpr const char* kBatchAbandonKey = "[AirBag.20bd4a145708d77e16b1d3feddb73ebb]";
constexpr const char* kBatchTipKey = "[AirBagLogic.095df8d499a37c9090f8a97b4d302ea3]";
constexpr const char* kInBatchKey = "[AirBagLogic.625fb26b4b3340f7872b411f401e754c]";
constexpr const char* kOutBatchKey = "[AirBagLogic.20bd4a145708d77e16b1d3feddb73ebb]";
constexpr const char* kOutBatchTipKey = "[AirBagLogic.993ab52fc098272514b6b66cc28127cf]";
constexpr const char* kCardCountKey = "[AirBagLogic.2bd84bb67f7df9187dfc5eee10e399cc]";
// The tip moves between these two x values together with the rim; its y stays the same.
constexpr float kTipFoldedX = 260;
constexpr float kTipShownX = 340;
constexpr float kTipY = 382;
// Set once in OnInit; the later slides change only the rim's x.
constexpr float kRimY = -880;

}  // namespace

bool AirBag::IsRealItem(Config::RewardType type) {
    // Bit n stands for reward value n: arts, boxes, herbs, elixirs, materials, equipment, sect details
    // and experience speed arrive as bag items.
    constexpr unsigned kRealItemMask = 0xBF04;
    // Value 8 shifts the mask to 0xBF, whose lowest bit is 1, so it needs a slot; value 3 shifts
    // it to 0x17E0, whose lowest bit is 0, so it does not. The range check comes first because
    // shifting by a negative or too large number is undefined.
    const int value = static_cast<int>(type);
    if (value < 0 || value > static_cast<int>(Config::RewardType::CardTicket)) return true;
    return (kRealItemMask >> value) & 1U;
}

bool AirBag::JudgeItemCanHeap(Config::ItemType type) {
    return type == ItemType::Box || type == ItemType::Material;
}

// Knows just the two kinds that JudgeItemCanHeap accepts; every other reward gives None.
Config::ItemType AirBag::GetItemTypeFromRewardType(Config::RewardType type) {
    if (type == Config::RewardType::Box) return ItemType::Box;
    if (type == Config::RewardType::Material) return ItemType::Material;
    return ItemType::None;
}

std::vector<Config::ItemType> AirBag::GetItemOrder() {
    return {ItemType::Samsara, ItemType::Equip,  ItemType::Xinfa,   ItemType::Box,
            ItemType::Herb,    ItemType::Elixir, ItemType::Material};
}

std::vector<std::shared_ptr<ItemLogic>> AirBag::ShownItems(PlayerLogic& player) {
    std::vector<std::shared_ptr<ItemLogic>> shown;
    auto& got = player.GotItems();
    for (ItemType type : GetItemOrder()) {
        // Looked up with find, so a kind the player has none of is not added to the map.
        auto it = got.find(type);
        if (it == got.end()) continue;
        // Null entries are left out, so positions have no gaps: with two Equip and three Herb
        // items alone, the equipment takes 0 and 1 and the herbs 2 to 4.
        for (const auto& item : it->second)
            if (item) shown.push_back(item);
    }
    return shown;
}

void AirBag::RegisterType() {
    UIFormType::Register<AirBag>();
}

void AirBag::InstallField() {
    UIFormRoot::InstallField();
    Bind(m_BagBkgRect, "BagRim/BagBkg");
    Bind(m_BagContentRect, "BagRim/BagBkg/ScrollView/Viewport/BagContent");
    Bind(m_ChangeContentRect, "BagRim/BagBkg/ChangeView/Viewport/ChangeContent");
    Bind(m_MoneyText, "BagRim/Title/MoneyIcon/Money");
    Bind(m_ClickAreaButton, "BagRim/ClickArea");
    Bind(m_MaskImage, "BagRim/BagBkg/Mask");
    Bind(m_TipRect, "BagRim/Tip");
    BindWidget(m_ItemInfoItemInfo, "BagRim/ItemInfo");
    Bind(m_BagRimRect, "BagRim");
    Bind(m_BagTipRect, "BagRim/Icon/BagTip");
    Bind(m_BatchAbandonButton, "BagRim/BagBkg/BatchAbandon");
    Bind(m_AbandonRect, "BagRim/ItemInfo/Abandon");
    // Bound twice, here as the widget for its methods and below as a rect, which BatchAbandon
    // switches on and off.
    BindWidget(m_AbandonItemInfoAbandonItemInfo, "BagRim/AbandonItemInfo");
    Bind(m_AbandonItemInfoRect, "BagRim/AbandonItemInfo");
    Bind(m_BatchAbandonTextText, "BagRim/BagBkg/BatchAbandon/BatchAbandonText");
    Bind(m_ItemInfoRect, "BagRim/ItemInfo");
    Bind(m_CardCountText, "BagRim/BagBkg/CardLib/CardCount");
    Bind(m_CardLibButton, "BagRim/BagBkg/CardLib");
}

void AirBag::OnInit(const std::any& userData) {
    UIFormRoot::OnInit(userData);
    isShow = false;
    needHideBatchAbandon = false;
    m_ItemInfoItemInfo->Init();
    m_AbandonItemInfoAbandonItemInfo->Init();
    std::weak_ptr<UIBase> self = weak_from_this();
    // Wraps a member function so that the callback holds the form only weakly; a click that comes
    // after the form has gone does nothing.
    auto guarded = [self](void (AirBag::*action)()) {
        return [self, action] {
            if (auto form = LiveForm<AirBag>(self)) (form.get()->*action)();
        };
    };
    m_ItemInfoItemInfo->OnGive.AddListener(guarded(&AirBag::EventAfterGive));
    m_BatchAbandonButton->onClick().AddListener(guarded(&AirBag::BatchAbandon));
    m_ClickAreaButton->onClick().AddListener(guarded(&AirBag::ChangeBagState));
    m_CardLibButton->onClick().AddListener([] {
        PlaySound(LibSounds::NormalButton);
        FormsByName::Open("AirBag", "CardLib");
    });

    // The folded state must be complete: ChangeBagState takes a background height of 0 as the sign
    // that the rim has to slide in before the bag unfolds.
    m_BagRimRect->SetAnchoredPosition({kFoldedX, kRimY});
    m_BagBkgRect->SetSizeDelta({kBagWidth, 0});
    SetSpriteAlpha(m_MaskImage, 1);
    m_TipRect->SetAnchoredPosition({kTipFoldedX, kTipY});
    SetActive(m_BagTipRect, false);
    SetText(m_BatchAbandonTextText, GameText::GS(kBatchAbandonKey));
    Subscribe();

    const auto& player = PlayerLogic::Current();
    // Four page tabs with the ad bag, three without it.
    SpawnChangePage(player && player->HasAdBag() ? 4 : 3);
    SpawnSlot(kSlotsPerPage);
    // Passing false leaves the player's slot count alone and only refreshes. Slots may still be
    // loading at this point; SpawnSlotAsync refreshes once more when the last one is in place.
    UnLockSlot(player ? player->BagSlotCount() : 0, false);
    curPageNum = 0;
    RefreshSlotInfo(true);
    ChangeRefineEffect(false);

    // The bag's own panels come back by this way too: AbandonItemInfo posts AirBagRefreshSlotInfo
    // and AirBagResetBatchAbandonBtn without holding the form.
    auto reg = [this](const char* key, const MessageReceiver& receiver) {
        RegisterUIMessageReceiver(key, receiver);
    };
    reg("AirBagRefreshSlotInfo", MessageReceiver::Of(this, &AirBag::RefreshSlots));
    reg("AirBagOpenBag", MessageReceiver::Of(this, &AirBag::OpenBag));
    reg("AirBagHideBag", MessageReceiver::Of(this, &AirBag::HideBag));
    reg("AirBagChangeBagState", MessageReceiver::Of(this, &AirBag::ChangeBagState));
    reg("AirBagUnLockSlot", MessageReceiver::Of(this, &AirBag::UnLockSlotMessage));
    reg("AirBagClearCurBag", MessageReceiver::Of(this, &AirBag::ClearCurBag));
    reg("AirBagChangeSort", MessageReceiver::Of(this, &AirBag::ChangeSort));
    reg("AirBagSetBagTipState", MessageReceiver::Of(this, &AirBag::SetBagTipState));
    reg("AirBagSpawnChangePage", MessageReceiver::Of(this, &AirBag::SpawnChangePageMessage));
    reg("AirBagShowEquipGuide", MessageReceiver::Of(this, &AirBag::ShowEquipGuide));
    reg("AirBagShowFirstEquipInfo", MessageReceiver::Of(this, &AirBag::ShowFirstEquipInfo));
    reg("AirBagRefineFirstEquip", MessageReceiver::Of(this, &AirBag::RefineFirstEquip));
    reg("AirBagAddBatchAbandonItem", MessageReceiver::Of(this, &AirBag::AddBatchAbandonItem));
    reg("AirBagRemoveBatchAbandonItem", MessageReceiver::Of(this, &AirBag::RemoveBatchAbandonItem));
    reg("AirBagResetBatchAbandonBtn", MessageReceiver::Of(this, &AirBag::ResetBatchAbandonBtn));
    reg("AirBagSetBagHideOff", MessageReceiver::Of(this, &AirBag::SetBagHideOff));
    reg("AirBagSetBatchAbandonBtnState", MessageReceiver::Of(this, &AirBag::SetBatchAbandonBtnState));
    reg("AirBagRefreshCardCount", MessageReceiver::Of(this, &AirBag::RefreshCardCount));
    reg("ItemInfoShowInfo", MessageReceiver::Of(this, &AirBag::ShowInfo));
    reg("ItemInfoRefreshSamsaraTime", MessageReceiver([self](const std::any&) {
            if (auto form = LiveForm<AirBag>(self)) form->m_ItemInfoItemInfo->RefreshSamsaraTime();
        }));
}

void AirBag::OnOpen(const std::any& userData) {
    UIFormRoot::OnOpen(userData);
    SetActive(m_BatchAbandonButton, true);
    // The current player may have changed since OnInit; with the same one this only rewrites the
    // money.
    Subscribe();
    RefreshSlotInfo(false);
}

void AirBag::OnClose(const std::any& userData, const std::function<void()>& closeComplete) {
    UIFormRoot::OnClose(userData, closeComplete);
    // The gift flag is static and would outlive this window, so closing ends the mode and posts
    // false for the mask.
    if (ItemInfo::IsGift) {
        ItemInfo::IsGift = false;
        Post("AttributeWndChangeMaskState", std::any(false));
    }
}

// The order passed in goes to the base class only; the canvas then gets one of the bag's two fixed
// orders, the higher one while RoamPanel is open.
void AirBag::OnSortOrderChanged(int sortOrder) {
    UIFormRoot::OnSortOrderChanged(sortOrder);
    if (engine::Canvas* canvas = Canvas())
        canvas->SetSortingOrder(FormsByName::IsOpen("RoamPanel") ? kRoamSortingOrder : kSortingOrder);
}

void AirBag::OnRelease() {
    DropSubscription();
    // curSlots and pages hold plain pointers to components on the loaded objects, so they are
    // emptied along with the handles and later loops find nothing to touch.
    for (std::size_t i = slotHandles.size(); i-- > 0;)
        if (slotHandles[i].IsValid()) slotHandles[i].Release();
    for (std::size_t i = pageHandles.size(); i-- > 0;)
        if (pageHandles[i].IsValid()) pageHandles[i].Release();
    slotHandles.clear();
    pageHandles.clear();
    curSlots.clear();
    pages.clear();
    UIFormRoot::OnRelease();
}

// May be called repeatedly. The same player keeps the one listener, a new player replaces the old,
// and without a player the old listener is dropped and the text stays as it was.
void AirBag::Subscribe() {
    const auto& player = PlayerLogic::Current();
    if (player && moneyPlayer.lock() == player) {
        OnMoney(player->Money());
        return;
    }
    DropSubscription();
    if (!player) return;
    moneyPlayer = player;
    std::weak_ptr<UIBase> self = weak_from_this();
    moneyConnection = player->OnMoney.AddListener([self](double money) {
        if (auto form = LiveForm<AirBag>(self)) form->OnMoney(money);
    });
    OnMoney(player->Money());
}

void AirBag::DropSubscription() {
    // A player who no longer exists needs no removal, so the lock may fail here; -1 stands for no
    // connection.
    if (auto player = moneyPlayer.lock(); player && moneyConnection > 0)
        player->OnMoney.RemoveListener(moneyConnection);
    moneyPlayer.reset();
    moneyConnection = -1;
}

void AirBag::OnMoney(double money) {
    // Rounded up before formatting, so 12.3 is passed on as 13.
    SetText(m_MoneyText, GameMgr::GetValueChineseString(std::ceil(money), true, 2));
}

void AirBag::RefreshSlots() {
    RefreshSlotInfo(false);
}

void AirBag::RefreshSlotInfo(bool isInit) {
    if (IsDestroyed()) return;
    const auto& player = PlayerLogic::Current();
    if (!player) return;
    // Built anew on each refresh, so an item that was added or removed shifts all those after it.
    const auto shown = ShownItems(*player);
    const int shownCount = static_cast<int>(shown.size());
    for (std::size_t i = 0; i < curSlots.size(); ++i) {
        ItemSlot* slot = curSlots[i];
        if (!slot) continue;
        slot->ResetChoosetTipState(isInit);
        // Place in the whole bag: slot 3 on page 1 is 3 + 1 * 12 = 15. Items come first, the
        // LakePearl takes the place right after the last one, and the rest are empty. The second
        // argument tells whether the place lies beyond the player's slot count: with 20 slots,
        // empty place 19 gets false and 20 gets true. Ordinary items get false wherever they
        // stand.
        const int index = static_cast<int>(i) + curPageNum * kSlotsPerPage;
        if (index < shownCount)
            slot->Refresh(shown[index], false, isShow);
        else if (player->LakePearl() && index == shownCount)
            slot->Refresh(player->LakePearl(), shownCount >= player->BagSlotCount());
        else
            slot->Refresh(std::shared_ptr<ItemLogic>(), index >= player->BagSlotCount(), isShow);
    }
    RefreshCardCount();
}

void AirBag::ChangeBagState() {
    PlaySound(LibSounds::NormalButton);
    // Calls during a running fold or unfold are ignored, though the click sound has already
    // played.
    if (isChanging || IsDestroyed()) return;
    HideInfo();
    // Also takes the marks off the listed items, so a batch selection does not survive a toggle.
    HideAbandonItemInfo();
    if (ItemInfo::IsGift) {
        ChangeSort(kSortingOrder);
        Post("AttributeWndChangeMaskState", std::any(false));
    }
    SetActive(m_BagTipRect, false);
    std::weak_ptr<UIBase> weak = weak_from_this();
    auto alive = [weak]() -> std::shared_ptr<AirBag> { return LiveForm<AirBag>(weak); };
    if (isShow) {
        engine::Log::Debug("关闭背包界面");
        isChanging = true;
        // Flipped before the tween starts, so IsShow tells where the bag is heading and not what
        // is on screen yet.
        isShow = false;
        KillTweens();
        ChangeRefineEffect(false);
        // Folding has two steps: the height shrinks to 0, then rim and tip slide out together. The
        // lock is lifted before the slide, so a click during it can already open the bag again.
        engine::DOSizeDelta(m_BagBkgRect, {kBagWidth, 0}, kFoldSeconds).OnComplete([alive] {
            auto form = alive();
            if (!form) return;
            // Moved out and cleared before the call, so it runs once, and a callback that sets a
            // new one does not lose it. isChanging is still true here, so a toggle from inside the
            // callback is ignored.
            if (auto done = std::move(form->OnBagHideOff)) {
                form->OnBagHideOff = nullptr;
                done();
            }
            form->isChanging = false;
            form->SetSpriteAlpha(form->m_MaskImage, 1);
            engine::DOAnchorPos(form->m_TipRect, {kTipFoldedX, kTipY}, kFoldSeconds);
            engine::DOAnchorPosX(form->m_BagRimRect, kFoldedX, kFoldSeconds);
        });
        return;
    }
    SetText(m_BatchAbandonTextText, GameText::GS(kBatchAbandonKey));
    // Opening starts outside batch mode, whatever state the last visit left.
    AbandonItemInfo::IsBatchAbandon = false;
    RefreshSlotInfo(false);
    isChanging = true;
    isShow = true;
    KillTweens();
    // Second step of opening, shared by both branches below. The lock is lifted and the refine
    // effects come on only when the full height is reached.
    auto unfold = [alive] {
        auto form = alive();
        if (!form) return;
        engine::DOSizeDelta(form->m_BagBkgRect, {kBagWidth, kBagHeight}, kFoldSeconds).OnComplete([alive] {
            auto form = alive();
            if (!form) return;
            engine::DOFade(form->m_MaskImage, 0, kFoldSeconds);
            form->isChanging = false;
            form->ChangeRefineEffect(true);
        });
    };
    // Folded: the rim slides from -750 to -225 in 0.3 seconds and the height grows for another
    // 0.3. If some height is left, the slide is skipped.
    if (m_BagBkgRect->sizeDelta().y < 1) {
        engine::DOAnchorPos(m_TipRect, {kTipShownX, kTipY}, kFoldSeconds);
        engine::DOAnchorPosX(m_BagRimRect, kShownX, kFoldSeconds).OnComplete(unfold);
    } else {
        unfold();
    }
}

// Covers the four targets that ChangeBagState animates. Slides and the mask's fade can still be
// running after isChanging is cleared and would pull against the new tweens.
void AirBag::KillTweens() {
    engine::DOKill(m_BagBkgRect);
    engine::DOKill(m_BagRimRect);
    engine::DOKill(m_TipRect);
    engine::DOKill(m_MaskImage);
}

void AirBag::OpenBag() {
    // During folding isShow is already false, so the call goes through to ChangeBagState, which
    // ignores it because of isChanging.
    if (!isShow) ChangeBagState();
}

void AirBag::HideBag() {
    if (!isShow) return;
    ChangeBagState();
    // ChangeBagState hides both panels itself, but not when it returns early during an unfold;
    // these calls cover that case.
    HideInfo();
    HideAbandonItemInfo();
}

// Only the offset into the item list changes; the slot widgets are reused. The detail panel closes
// because its item may not be on the new page.
void AirBag::ChangePage(int num) {
    curPageNum = num;
    RefreshSlotInfo(false);
    HideInfo();
    for (std::size_t i = 0; i < pages.size(); ++i)
        if (pages[i]) pages[i]->ChangeSprite(static_cast<int>(i) == curPageNum);
}

void AirBag::SpawnSlot(int count) {
    SpawnSlotAsync(count).Forget();
}

// Brings the number of slots up to count; it does not add count more. One task at a time and one
// slot after the other, so the size of curSlots is the next slot's index.
engine::Task<> AirBag::SpawnSlotAsync(int count) {
    if (spawningSlots) co_return;
    spawningSlots = true;
    std::weak_ptr<UIBase> self = weak_from_this();
    engine::Ref<engine::GameObject> content(m_BagContentRect->gameObject());
    while (static_cast<int>(curSlots.size()) < count) {
        auto handle = UITemplateLoader::Instantiate(kSlotTemplate, content.Get());
        engine::GameObject* go = co_await handle;
        // The form may have gone during the wait, so no member is touched before this check, and
        // the loaded object is given back through the local handle. The strong pointer then keeps
        // the form alive until the end of this round.
        auto form = LiveForm<AirBag>(self);
        if (!form || !content.Get()) {
            if (handle.IsValid()) handle.Release();
            co_return;
        }
        auto* slot = go ? go->AddComponent<ItemSlot>() : nullptr;
        const int i = static_cast<int>(curSlots.size());
        if (!slot || !slot->Init(i)) {
            engine::Log::Error(std::string("AirBag: the slot template \"") + kSlotTemplate +
                               "\" could not be made");
            if (handle.IsValid()) handle.Release();
            // Clearing the flag lets a later SpawnSlot go on from the slots already made.
            spawningSlots = false;
            co_return;
        }
        go->SetName("Slot" + std::to_string(i));
        // The record is stored in itemSlots in slot order; GetSlotsByType searches these records,
        // not the widgets.
        auto record = std::make_shared<ItemSlotLogic>();
        record->Init();
        slot->SetSlotLogic(record);
        // Three to a row, 185 apart: slot 4 lands at (0, -280) and slot 11 at (185, -650).
        if (auto* rect = engine::RectTransform::Of(go))
            rect->SetAnchoredPosition(
                {static_cast<float>(i % 3 - 1) * 185.0f, -95.0f - static_cast<float>(i / 3) * 185.0f});
        curSlots.push_back(slot);
        slot->SetUnlockState(true);
        itemSlots.push_back(record);
        slotHandles.push_back(handle);
    }
    spawningSlots = false;
    RefreshSlotInfo(false);
}

void AirBag::SpawnChangePageMessage(const int& count) {
    SpawnChangePage(count);
}

void AirBag::SpawnChangePage(int count) {
    // Requests add up: three pages and later one more make four. If a task is already running, the
    // new call returns at once and the running loop sees the higher target on its next round,
    // which is why the task ignores its own argument.
    pagesWanted += count;
    SpawnChangePageAsync(count).Forget();
}

engine::Task<> AirBag::SpawnChangePageAsync(int) {
    if (spawningPages) co_return;
    spawningPages = true;
    std::weak_ptr<UIBase> self = weak_from_this();
    engine::Ref<engine::GameObject> content(m_ChangeContentRect->gameObject());
    while (static_cast<int>(pages.size()) < pagesWanted) {
        auto handle = UITemplateLoader::Instantiate(kPageTemplate, content.Get());
        engine::GameObject* go = co_await handle;
        auto form = LiveForm<AirBag>(self);
        if (!form || !content.Get()) {
            if (handle.IsValid()) handle.Release();
            co_return;
        }
        auto* page = go ? go->AddComponent<Halvoran::ChangePage>() : nullptr;
        const int number = static_cast<int>(pages.size());
        std::weak_ptr<UIBase> weak = self;
        // The tab keeps its number and a weak form, so a press turns to that page or does nothing
        // once the bag has gone.
        if (!page || !page->Init(number, [weak, number] {
                if (auto bag = LiveForm<AirBag>(weak)) bag->ChangePage(number);
            })) {
            engine::Log::Error(std::string("AirBag: the page template \"") + kPageTemplate +
                               "\" could not be made");
            if (handle.IsValid()) handle.Release();
            // pagesWanted stays as it is, so the next request also makes up for the tabs that
            // failed here.
            spawningPages = false;
            co_return;
        }
        go->SetName("Page" + std::to_string(number));
        // Tabs are 110 apart, starting at 55: page 0 stands at 55 and page 2 at 275.
        if (auto* rect = engine::RectTransform::Of(go))
            rect->SetAnchoredPosition({static_cast<float>(number) * 110.0f + 55.0f, 0});
        pages.push_back(page);
        pageHandles.push_back(handle);
    }
    spawningPages = false;
    // Tabs arrive after OnInit has set the page, so the current one is highlighted here.
    for (std::size_t i = 0; i < pages.size(); ++i) pages[i]->ChangeSprite(static_cast<int>(i) == curPageNum);
}

void AirBag::UnLockSlotMessage(const int& count) {
    UnLockSlot(count, true);
}

// With isNew the count is added to the player's slots, so 12 and 3 give 15; otherwise only the
// display is refreshed. Messages always take the first way.
void AirBag::UnLockSlot(int count, bool isNew) {
    if (isNew)
        if (const auto& player = PlayerLogic::Current())
            player->SetBagSlotCount(player->BagSlotCount() + count);
    RefreshSlotInfo(false);
}

void AirBag::ClearCurBag() {
    if (const auto& player = PlayerLogic::Current()) player->ClearBag();
    RefreshSlotInfo(false);
}

// Toggles the mode. Leaving it clears the list, and when cards were listed, ClearSelectedItemsList
// posts a further refresh after taking the marks off, so the slots are redrawn with unmarked
// items.
void AirBag::BatchAbandon() {
    PlaySound(LibSounds::NormalButton);
    AbandonItemInfo::IsBatchAbandon = !AbandonItemInfo::IsBatchAbandon;
    SetActive(m_AbandonItemInfoRect, AbandonItemInfo::IsBatchAbandon);
    HideInfo();
    std::string tip = GameText::GS(kBatchTipKey);
    if (AbandonItemInfo::IsBatchAbandon) {
        SetText(m_BatchAbandonTextText, GameText::GS(kInBatchKey));
    } else {
        SetText(m_BatchAbandonTextText, GameText::GS(kOutBatchKey));
        tip = GameText::GS(kOutBatchTipKey);
        RefreshSlotInfo(false);
        m_AbandonItemInfoAbandonItemInfo->ClearSelectedItemsList();
    }
    Toast(tip);
}

// Changes the caption only; after a confirmed abandon AbandonItemInfo resets the mode flag itself.
void AirBag::ResetBatchAbandonBtn() {
    SetText(m_BatchAbandonTextText, GameText::GS(kOutBatchKey));
}

void AirBag::SetBatchAbandonBtnState(const bool& state) {
    SetActive(m_BatchAbandonButton, state);
    needHideBatchAbandon = !state;
}

// Holds one callback, and a later one replaces it. It waits for the end of the next fold and is
// then dropped.
void AirBag::SetBagHideOff(const std::function<void()>& callback) {
    OnBagHideOff = callback;
}

void AirBag::SetBagTipState(const bool& state) {
    SetActive(m_BagTipRect, state);
}

void AirBag::ChangeSort(const int& order) {
    if (engine::Canvas* canvas = Canvas()) canvas->SetSortingOrder(order);
}

void AirBag::ChangeRefineEffect(bool state) {
    for (ItemSlot* slot : curSlots) {
        if (!slot || !slot->SlotLogic()) continue;
        // The cast gives null for an empty slot or an item that is not equipment, so such a slot
        // has its effect switched off even when state is true.
        auto* equip = dynamic_cast<EquipItemLogic*>(slot->SlotLogic()->CurLogic().get());
        slot->SetRefineFXState(state && equip && equip->IsRefine());
    }
}

void AirBag::ShowInfo(const std::shared_ptr<ItemLogic>& item) {
    if (item) m_ItemInfoItemInfo->Show(item);
}

void AirBag::HideInfo() {
    m_ItemInfoItemInfo->Hide();
}

void AirBag::HideAbandonItemInfo() {
    m_AbandonItemInfoAbandonItemInfo->Hide();
}

void AirBag::RefreshCardCount() {
    auto account = GeneralInfoLogic::Instance();
    if (!account) return;
    // The text gets the number of cards owned and the number of card slots, in that order.
    SetText(m_CardCountText,
            GameText::Format("AirBag", kCardCountKey,
                             {static_cast<int>(account->Cards().size()), account->CardSlotCount()}));
}

void AirBag::EventAfterGive() {
    ChangeSort(kSortingOrder);
    // Cleared before the toggle, so ChangeBagState skips its own gift branch; the sort order and
    // the mask message are handled here instead.
    ItemInfo::IsGift = false;
    ChangeBagState();
    Post("AttributeWndChangeMaskState", std::any(false));
}

void AirBag::ShowEquipGuide() {
    // The targets go in the order click area, second slot, refine button. One that does not exist
    // yet is left out, which makes the list shorter.
    std::vector<engine::RectTransform*> trans{engine::RectTransform::Of(m_ClickAreaButton->gameObject())};
    if (curSlots.size() > 1 && curSlots[1])
        trans.push_back(engine::RectTransform::Of(curSlots[1]->gameObject()));
    if (m_ItemInfoItemInfo && m_ItemInfoItemInfo->btnRefine)
        trans.push_back(engine::RectTransform::Of(m_ItemInfoItemInfo->btnRefine->gameObject()));
    GuidePanel::Show(GuidePara().SetType(GuideType::Equip).SetTrans(std::move(trans)));
    // Back to the first page, so that the second slot stands for the second place of the whole
    // bag.
    ChangePage(0);
}

void AirBag::ShowFirstEquipInfo() {
    // Slots are made one after the other; until the second exists there is nothing to show.
    if (curSlots.size() < 2 || !curSlots[1]) return;
    curSlots[1]->ShowInfo();
}

// Works on the item in the detail panel, not on a slot, so that item must have been shown before.
// With no item there, or one that is not equipment, nothing happens and the bag stays open.
void AirBag::RefineFirstEquip() {
    auto equip = std::dynamic_pointer_cast<EquipItemLogic>(m_ItemInfoItemInfo->CurLogic());
    if (!equip) return;
    equip->DirectRefine();
    HideBag();
}

void AirBag::AddBatchAbandonItem(const std::shared_ptr<ItemLogic>& item) {
    m_AbandonItemInfoAbandonItemInfo->AddItem(item);
}

void AirBag::RemoveBatchAbandonItem(const std::shared_ptr<ItemLogic>& item) {
    m_AbandonItemInfoAbandonItemInfo->RemoveItem(item);
}

std::vector<std::shared_ptr<ItemSlotLogic>> AirBag::GetSlotsByType(SlotState state, int count) const {
    std::vector<std::shared_ptr<ItemSlotLogic>> found;
    for (const auto& record : itemSlots) {
        // Tested before each record, so a count of 0 or less gives an empty list; with too few
        // matches the result is shorter than count.
        if (static_cast<int>(found.size()) >= count) break;
        if (record && record->State() == state) found.push_back(record);
    }
    return found;
}

}  // namespace Halvoran
