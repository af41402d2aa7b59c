// The shop's second floor and its sale panel: choosing the player's items, single or in a batch, putting
// them on the shelf with an asked price and a hidden reservation price, and taking them off again.
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>

#include "config/model/ConfigDataMgr.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/Random.h"
#include "engine/tasks/DelayRealtime.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/InputField.h"
#include "framework/audio/LibSounds.h"
#include "framework/resources/ResMgr.h"
#include "framework/ui/MessageReceiver.h"
#include "framework/ui/UITemplateLoader.h"
#include "framework/ui/game/LiveForm.h"
#include "game/common/GameText.h"
#include "game/common/UiPost.h"
#include "game/core/GameMgr.h"
#include "game/fishing/FishLogic.h"
#include "game/items/ItemLogic.h"
#include "game/items/PlayerItemSlot.h"
#include "game/player/PlayerLogic.h"
#include "game/roam/SalePara.h"
#include "game/shop/ShopPanel.h"

namespace Halvoran {
namespace {

using Config::ItemType;
using Corvane::Framework::Runtime::Audio::LibSounds;
using Corvane::Framework::Runtime::HotFix::UI::MessageReceiver;
using Corvane::Framework::Runtime::HotFix::UI::UITemplateLoader;

constexpr const char* kWho = "ShopPanel";
constexpr const char* kSlotTemplate = "ui/PlayerItemSlot.json";
constexpr const char* kSaleTitleKey = "[ShopPanel.SalePanel.a592ec463524e9496a8cf370f450d1a7]";
constexpr const char* kSecondTitleKey = "[ShopPanel.SalePanel.96f15ae9c7cca96c9271ac812d045685]";
constexpr const char* kUpstairsTitleKey = "[ShopPanelLogic.96f15ae9c7cca96c9271ac812d045685]";
constexpr const char* kFirstTitleKey = "[ShopPanel.Auction.2efddefbc0956cbe81b5f3c5ba07a6ea]";
constexpr const char* kEvaluationKey = "[ShopPanel.SalePanel.8124375805bf7dc9f1f5ab439d7041f7]";
constexpr const char* kBatchCountKey = "[ShopPanel.SalePanel.aed7160b6354bc5bce46d3ffdd68b177]";
constexpr const char* kBatchTotalKey = "[ShopPanel.SalePanel.dacdec6c3e019806e70bf79db2e9fa20]";
constexpr const char* kBatchOnKey = "[ShopPanel.SalePanel.a09d0cb72115630e87758be997c4f803]";
constexpr const char* kBatchOffKey = "[ShopPanel.SalePanel.7f7c624a843b0d539a4ea59a696702f9]";
constexpr const char* kNothingChosenKey = "[ShopPanel.SalePanel.a0dd4e4798660f35e71db6519ad5453a]";
constexpr const char* kBadPriceKey = "[ShopPanel.SalePanel.ae37ecf82b8232e74669ebd7fce67bac]";
constexpr const char* kShelfEvaluationKey = "[OnSaleItemUI.8124375805bf7dc9f1f5ab439d7041f7]";
constexpr const char* kShelfPriceKey = "[OnSaleItemUI.5ca3fa45bc599e490b638bd25afb5e93]";

// The slot grid as LayOutSlots uses it: eight slots of 110 with gaps of 20 make a row 1020 wide,
// and the centres of neighbouring slots lie 130 apart.
constexpr int kSlotColumns = 8;
constexpr float kSlotSize = 110;
constexpr float kSlotSpace = 20;
// LayOutShelf steps 140 + 20 = 160 from one row to the next. It moves the rows without resizing
// them, so this height has to match the row template or the rows would overlap or drift apart.
constexpr float kShelfRow = 140;
constexpr float kShelfSpace = 20;
// FadeFrames uses this length both for the tween and for the wait that follows it, so a frame is
// swapped out when its fade has had time to finish.
constexpr float kFade = 0.5f;

std::string Chinese(double value) {
    return GameMgr::GetValueChineseString(value, true, 2);
}

// Does nothing without a resource manager or an image, so callers can pass a widget pointer that
// may be null.
void ShowSprite(engine::Image* image, const std::string& name) {
    if (ResMgr* res = ResMgr::Instance(); res && image) res->SetSpriteHelp(image, name);
}

// A fish shows its head and its fish-quality rim; other items their icon and quality rim.
void ShowItemPicture(const ItemLogic& item, engine::Image* icon, engine::Image* rim) {
    // The item's runtime class decides, not its ItemType. A FishLogic looks its rim up by fish
    // quality, while other items build the sprite name from the quality number, so quality 3 gives
    // "ItemRim_3".
    if (const auto* fish = dynamic_cast<const FishLogic*>(&item)) {
        if (ResMgr* res = ResMgr::Instance(); res && rim)
            res->SetSpriteHelp(rim, ConfigDataMgr::GetFishQuaRimByQua(fish->FishQuality()), {});
    } else {
        ShowSprite(rim, "ItemRim_" + std::to_string(static_cast<int>(item.Quality())));
    }
    // The cast lets a caller holding a const reference load the icon. It is valid because the
    // items reach the panel through shared_ptr<ItemLogic>, whose objects are not const themselves.
    const_cast<ItemLogic&>(item).SetIconHelp(icon, {});
}

// Under the default rounding mode a half goes to the even neighbour: 2.5 becomes 2 and 3.5 becomes
// 4. The batch total adds and subtracts amounts rounded this way, so both sides have to keep using
// this one function.
double HalfEven(double value) {
    return std::nearbyint(value);
}

// Gives null for a missing object as well as for an object without a CanvasGroup, and FadeFrames
// then skips the fade but still swaps the frames.
engine::CanvasGroup* GroupOf(engine::GameObject* go) {
    return go ? go->GetComponent<engine::CanvasGroup>() : nullptr;
}

}  // namespace

// ------------------------------------------------------------------ shelf row

bool OnSaleItemUI::Init() {
    engine::GameObject* go = gameObject();
    auto child = [go](const char* path) { return go->Find(path); };
    engine::GameObject* name = child("Name");
    engine::GameObject* evaluation = child("Evaluation");
    engine::GameObject* value = child("CurValue");
    engine::GameObject* off = child("OffShelves");
    engine::GameObject* icon = child("Rim/Icon");
    engine::GameObject* rim = child("Rim");
    m_NameText = name ? name->GetComponent<engine::Text>() : nullptr;
    m_EvaluationText = evaluation ? evaluation->GetComponent<engine::Text>() : nullptr;
    m_CurValueText = value ? value->GetComponent<engine::Text>() : nullptr;
    m_OffShelvesButton = off ? off->GetComponent<engine::Button>() : nullptr;
    m_IconImage = icon ? icon->GetComponent<engine::Image>() : nullptr;
    m_RimImage = rim ? rim->GetComponent<engine::Image>() : nullptr;
    // All six widgets are required. On false AddShelfAsync logs, releases the row and never puts
    // it in saleItemsList, so Show can rely on the widgets being there.
    if (!m_NameText || !m_EvaluationText || !m_CurValueText || !m_OffShelvesButton || !m_IconImage ||
        !m_RimImage) {
        engine::Log::Error(
            "OnSaleItemUI: the shelf row lacks one of Name, Evaluation, CurValue, OffShelves, "
            "Rim or Rim/Icon");
        return false;
    }
    // The message carries this row as an OnSaleItemUI*, the type ShopPanel::OffShelves takes.
    // std::any matches the exact type, so changing the pointer type here means changing it at the
    // receiver too.
    m_OffShelvesButton->onClick().AddListener([this] {
        PlaySound(LibSounds::NormalButton);
        Post("ShopPanelOffShelves", std::any(this));
    });
    return true;
}

// Stores the item and price before the null test, so a null item clears the row's logic but leaves
// the old texts and picture standing. A real item is marked as on sale here; OffShelves and
// ClearShelf take that mark away again.
void OnSaleItemUI::Show(const std::shared_ptr<ItemLogic>& item, double listPrice) {
    curLogic = item;
    saleValue = listPrice;
    if (!item) return;
    item->SetIsOnSale(true);
    SetText(m_NameText, item->Name());
    SetText(m_EvaluationText,
            GameText::Format("OnSaleItemUI", kShelfEvaluationKey, {Chinese(ShopPanel::EvaluationOf(*item))}));
    SetText(m_CurValueText, GameText::Format("OnSaleItemUI", kShelfPriceKey, {Chinese(listPrice)}));
    ShowItemPicture(*item, m_IconImage, m_RimImage);
}

// ------------------------------------------------------------------ rules

bool ShopPanel::JudgeCanSell(ItemType type) {
    return PlayerItemSlot::JudgeCanSell(type);
}

// Gives the same answer as JudgeCanSell, since both ask PlayerItemSlot. A change to the rule there
// affects selling and trading together.
bool ShopPanel::JudgeCanTransaction(ItemType type) {
    return PlayerItemSlot::JudgeCanSell(type);
}

// The mode is a static flag on PlayerItemSlot, not a field of the panel, so it outlives a single
// showing. BackFromSale and a confirmed batch sale switch it off explicitly.
bool ShopPanel::IsBatch() {
    return PlayerItemSlot::IsSaleBatch;
}

// Reads the asked price. A blank field counts as 1, " 250 " gives 250 and "1e3" gives 1000, while
// "12a", "0.5", "-3" and "1e400" give nullopt. Fractions from 1 upward are kept as typed.
std::optional<double> ShopPanel::ParsePrice(const std::string& field) {
    const auto first = field.find_first_not_of(" \t");
    if (first == std::string::npos) return 1.0;
    const auto last = field.find_last_not_of(" \t");
    const std::string trimmed = field.substr(first, last - first + 1);
    // strtod sets errno on a range error but does not reset it on success, so an old ERANGE would
    // make a good price look refused.
    errno = 0;
    char* end = nullptr;
    const double value = std::strtod(trimmed.c_str(), &end);
    // The whole field must be the number: a negative or endless price would take money at the sale.
    if (end != trimmed.c_str() + trimmed.size() || errno == ERANGE || !std::isfinite(value) || value < 1)
        return std::nullopt;
    return value;
}

// Draws the hidden price from the evaluation, not from the asked price. The first draw picks the
// band: below 0.1 the factor comes from 3 to 5, otherwise from 0.85 to 2. The result is rounded
// up, so an evaluation of 101 with a factor of 1.5 gives 151.5 and then 152.
double ShopPanel::DrawReservationPrice(double evaluation) {
    const float r = engine::Random::value();
    const float factor = r < 0.1f ? engine::Random::Range(3.0f, 5.0f) : engine::Random::Range(0.85f, 2.0f);
    return std::ceil(evaluation * factor);
}

// The shelf row, the chosen item's text, the batch total and the sale itself all get their value
// here, so what the player sees and what the reservation price is drawn from have the same source.
double ShopPanel::EvaluationOf(const ItemLogic& item) {
    return const_cast<ItemLogic&>(item).GetEvalutionValue(false);
}

// ------------------------------------------------------------------ floors

void ShopPanel::BindSale() {
    // The paths must match the object names in the form. Several of the bound members, such as
    // m_SalePanel, m_BatchButton, m_SlotContentRect and m_ShelfContentRect, are later used without
    // a null test, so this has to run before the sale methods do.
    Bind(m_UpstairsButton, "FirstFloor/Upstairs");
    BindObject(m_SecondFloor, "SecondFloor");
    Bind(m_SecondTitleText, "SecondFloor/TitleBar/FloorTitle");
    Bind(m_SecondBackButton, "SecondFloor/TitleBar/Back");
    Bind(m_SecondCloseButton, "SecondFloor/TitleBar/Close");
    Bind(m_SaleButton, "SecondFloor/Sale");
    BindObject(m_SalePanel, "SalePanel");
    Bind(m_SaleTitleText, "SalePanel/TitleBar/FloorTitle");
    Bind(m_SaleBackButton, "SalePanel/TitleBar/Back");
    Bind(m_SaleCloseButton, "SalePanel/TitleBar/Close");
    Bind(m_SlotContentRect, "SalePanel/Slots/Viewport/Content");
    BindObject(m_Single, "SalePanel/Single");
    Bind(m_ChosenRimImage, "SalePanel/Single/Rim");
    Bind(m_ChosenIconImage, "SalePanel/Single/Rim/Icon");
    BindObject(m_ChosenAdd, "SalePanel/Single/Add");
    Bind(m_ChosenNameText, "SalePanel/Single/Name");
    Bind(m_ChosenEvaluationText, "SalePanel/Single/Evaluation");
    Bind(m_PriceInput, "SalePanel/Single/Price");
    BindObject(m_Batch, "SalePanel/Batch");
    Bind(m_BatchCountText, "SalePanel/Batch/Count");
    Bind(m_BatchTotalText, "SalePanel/Batch/Total");
    Bind(m_BatchButton, "SalePanel/BatchButton");
    Bind(m_BatchButtonText, "SalePanel/BatchButton/Text");
    Bind(m_ConfirmButton, "SalePanel/Confirm");
    Bind(m_ShelfContentRect, "SalePanel/Shelf/Viewport/Content");
    BindObject(m_ShelfEmpty, "SalePanel/Shelf/Empty");
}

void ShopPanel::GoUpstairs() {
    PlaySound(LibSounds::NormalButton);
    SetActive(m_FirstFloor, false);
    SetActive(m_SalePanel, false);
    SetActive(m_SecondFloor, true);
    SetText(m_SecondTitleText, GameText::GS(kUpstairsTitleKey));
    // The auction items are rebuilt on the way up only when something has set needRefreshItem;
    // otherwise the second floor shows what it already had.
    if (needRefreshItem) RefreshAuctionItems();
    GameMgr::EventLogByEventType(EventLogType::OpenAuctionPage);
}

void ShopPanel::ShowFirstFloor() {
    PlaySound(LibSounds::NormalButton);
    SetActive(m_SecondFloor, false);
    SetActive(m_SalePanel, false);
    SetActive(m_FirstFloor, true);
    SetText(m_FloorTitleText, GameText::GS(kFirstTitleKey));
}

// Rebuilds the slots from the player's current items on each showing, then resets the choice and
// the batch. The slots load asynchronously, so the list is normally still filling when this
// returns, and each slot marks itself when it arrives.
void ShopPanel::ShowSalePanel() {
    PlaySound(LibSounds::NormalButton);
    SetText(m_SaleTitleText, GameText::GS(kSaleTitleKey));
    SetActive(m_FirstFloor, false);
    SetActive(m_SecondFloor, false);
    SetActive(m_SalePanel, true);
    // Must come before the AddSlot calls: it raises slotGeneration, which those calls pass on.
    // Clearing afterwards would discard the new slots together with the old ones.
    ClearSlots();
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (player) {
        for (const auto& [type, items] : player->GotItems()) {
            if (type == ItemType::Samsara) continue;
            for (const auto& item : items)
                if (item) AddSlot(item);
        }
        // Fish are kept in a container of their own, apart from GotItems, and so need a second
        // pass.
        for (const auto& fish : player->Fishes())
            if (fish) AddSlot(fish);
    }
    // Dropped before ResetBatch, which would otherwise clear the on-sale mark of the item left
    // over from the last showing.
    curChooseItem = nullptr;
    ShowChosenItem();
    m_BatchButton->SetInteractable(true);
    ResetBatch();
}

void ShopPanel::BackFromSale() {
    PlaySound(LibSounds::CloseButton);
    SetActive(m_SalePanel, false);
    SetActive(m_SecondFloor, true);
    SetText(m_SecondTitleText, GameText::GS(kSecondTitleKey));
    GameMgr::EventLogByEventType(EventLogType::OpenAuctionPage);
    // Cleared before ResetBatch, because that reads the flag to decide which frame, button text
    // and button sprite to show. The panel thus comes back in single mode next time.
    PlayerItemSlot::IsSaleBatch = false;
    ResetBatch();
}

// ------------------------------------------------------------------ choosing

void ShopPanel::SetChooseItem(const std::shared_ptr<ItemLogic>& item) {
    // A choice that arrives while the sale panel is hidden is dropped, so it cannot change the
    // batch or the total unseen.
    if (!item || !m_SalePanel->activeSelf()) return;
    const bool batch = PlayerItemSlot::IsSaleBatch;
    // In batch mode a tap toggles the item. Tapping a listed item only turns its mark off here;
    // RefreshSlotMarks below notices that and has RemoveBatchItem take it out of the list and the
    // total.
    if (batch) item->SetIsBatchSale(!item->IsBatchSale());
    curChooseItem = item;
    const bool listed = std::find(batchItems.begin(), batchItems.end(), item) != batchItems.end();
    // The check against the list keeps an item from being counted twice. Evaluations of 10.5 and
    // 20 add 10 and 20, for a total of 30.
    if (batch && item->IsBatchSale() && !listed) {
        batchItems.push_back(item);
        totalValue += HalfEven(EvaluationOf(*item));
    }
    ShowChosenItem();
    RefreshSlotMarks();
}

// Takes an item out of the batch and subtracts the same rounded evaluation that SetChooseItem
// added. The total comes out right as long as the evaluation has not changed in between.
void ShopPanel::RemoveBatchItem(const std::shared_ptr<ItemLogic>& item) {
    auto it = std::find(batchItems.begin(), batchItems.end(), item);
    // RefreshSlotMarks calls this for each unmarked slot in batch mode, so an item that was never
    // listed is the usual case and must leave the total alone.
    if (it == batchItems.end()) return;
    // The item is still read after this, so callers must not pass a reference to an element of
    // batchItems itself; the reference would no longer name the erased item.
    batchItems.erase(it);
    totalValue -= HalfEven(EvaluationOf(*item));
    ShowChosenItem();
}

void ShopPanel::ShowChosenItem() {
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    const double rate = player ? ConfigDataMgr::GetServiceRateByLv(player->CreditLv()) : 0;
    SetText(m_BatchCountText, GameText::Format(kWho, kBatchCountKey, {static_cast<int>(batchItems.size())}));
    // The floor at zero affects only the text shown; totalValue itself is left as it is. Without a
    // player the rate is shown as 0.
    SetText(m_BatchTotalText,
            GameText::Format(kWho, kBatchTotalKey, {Chinese(std::max(0.0, totalValue)), rate}));
    const std::shared_ptr<ItemLogic>& item = curChooseItem;
    // Batch mode shows the empty frame even when curChooseItem is set, since the count and total
    // stand for the choice there. This branch also empties the price field, so it must not run
    // before a single sale has read its price.
    if (!item || PlayerItemSlot::IsSaleBatch) {
        SetActive(m_ChosenAdd, true);
        SetActive(m_ChosenIconImage, false);
        SetText(m_ChosenNameText, std::string("---"));
        SetText(m_ChosenEvaluationText, std::string("0"));
        if (m_PriceInput) m_PriceInput->SetText("");
        ShowSprite(m_ChosenRimImage, "ItemRim_0");
        return;
    }
    SetActive(m_ChosenAdd, false);
    SetActive(m_ChosenIconImage, true);
    ShowItemPicture(*item, m_ChosenIconImage, m_ChosenRimImage);
    SetText(m_ChosenNameText, item->Name());
    SetText(m_ChosenEvaluationText, GameText::Format(kWho, kEvaluationKey, {Chinese(EvaluationOf(*item))}));
}

// Brings the tips in line with the current mode: in batch mode several slots can be marked, in
// single mode just the one holding curChooseItem. In batch mode it also changes data, because
// unmarked items are removed from the batch.
void ShopPanel::RefreshSlotMarks() {
    const bool batch = PlayerItemSlot::IsSaleBatch;
    for (PlayerItemSlot* slot : playerItemSlotList) {
        if (!slot) continue;
        const std::shared_ptr<ItemLogic>& item = slot->Logic();
        if (batch) {
            slot->SetChooseTipState(item && item->IsBatchSale());
            // A slot whose item left the batch takes it out of the list and the total.
            if (item && !item->IsBatchSale()) RemoveBatchItem(item);
        } else {
            slot->SetChooseTipState(item && item == curChooseItem);
        }
    }
}

// Locks the button until FadeFrames unlocks it after both fades, about one second later. The flag
// is flipped before ResetBatch, which shows whatever mode the flag then names.
void ShopPanel::SwitchBatch() {
    m_BatchButton->SetInteractable(false);
    PlayerItemSlot::IsSaleBatch = !PlayerItemSlot::IsSaleBatch;
    PlaySound(LibSounds::NormalButton);
    ResetBatch();
}

void ShopPanel::ResetBatch() {
    totalValue = 0;
    const bool batch = PlayerItemSlot::IsSaleBatch;
    SetText(m_BatchButtonText, GameText::GS(batch ? kBatchOnKey : kBatchOffKey));
    if (ResMgr* res = ResMgr::Instance())
        res->SetSpriteHelp(m_BatchButton, batch ? "Btn_Red_Small" : "Btn_Black_Small");
    // Raising the generation makes a fade already under way give up at its next check, so just the
    // latest one swaps the frames and unlocks the button.
    FadeFrames(batch, ++fadeGeneration).Forget();
    if (curChooseItem) curChooseItem->SetIsOnSale(false);
    // The marks and the list are cleared before RefreshSlotMarks. With the list still full,
    // RemoveBatchItem would subtract each evaluation from a total already set to zero and leave it
    // negative.
    for (const auto& item : batchItems)
        if (item) item->SetIsBatchSale(false);
    batchItems.clear();
    curChooseItem = nullptr;
    RefreshSlotMarks();
    ShowChosenItem();
}

// Fades one frame out, swaps them, then fades the other in, for two waits of 0.5 seconds. After
// each wait it checks that the form still lives and that no newer fade has started, and from then
// on it works through form instead of this.
engine::Task<> ShopPanel::FadeFrames(bool toBatch, int generation) {
    std::weak_ptr<UIBase> self = weak_from_this();
    engine::GameObject* leaving = toBatch ? m_Single : m_Batch;
    engine::GameObject* coming = toBatch ? m_Batch : m_Single;
    if (!leaving->activeSelf() && coming->activeSelf()) {
        // Already showing the frame asked for (the panel's first showing).
        if (auto* group = GroupOf(coming)) group->SetAlpha(1);
        m_BatchButton->SetInteractable(true);
        co_return;
    }
    if (auto* group = GroupOf(leaving)) engine::DOFade(group, 0, kFade);
    co_await engine::DelayRealtime(kFade);
    auto form = LiveForm<ShopPanel>(self);
    if (!form || form->fadeGeneration != generation) co_return;
    form->SetActive(leaving, false);
    form->SetActive(coming, true);
    if (auto* group = GroupOf(coming)) {
        // The incoming frame may still be opaque from its last showing, so it is set to zero first
        // to let the fade start from nothing.
        group->SetAlpha(0);
        engine::DOFade(group, 1, kFade);
    }
    co_await engine::DelayRealtime(kFade);
    form = LiveForm<ShopPanel>(self);
    if (!form || form->fadeGeneration != generation) co_return;
    form->m_BatchButton->SetInteractable(true);
}

// ------------------------------------------------------------------ the shelf

void ShopPanel::ConfirmSale() {
    PlaySound(LibSounds::NormalButton);
    if (PlayerItemSlot::IsSaleBatch && !batchItems.empty()) {
        // The loop runs over a copy, so calls and messages made while an item is sold cannot
        // disturb the iteration by changing batchItems.
        const auto chosen = batchItems;
        for (const auto& item : chosen) {
            CreateSaleItem(item, true);
            item->SetIsBatchSale(false);
        }
        batchItems.clear();
        totalValue = 0;
        // A finished batch returns the panel to single mode, so the flag must be off before
        // ResetBatch reads it.
        PlayerItemSlot::IsSaleBatch = false;
        ResetBatch();
        return;
    }
    if (!PlayerItemSlot::IsSaleBatch && curChooseItem) {
        // The field is read before anything moves: a refused price keeps the item chosen and empties the
        // field for the next try.
        const std::optional<double> price = ParsePrice(m_PriceInput ? m_PriceInput->text() : std::string());
        if (!price) {
            Toast(GameText::GS(kBadPriceKey));
            if (m_PriceInput) m_PriceInput->SetText("");
            return;
        }
        // CreateSaleItem reads the price field again and takes curChooseItem by reference. The
        // choice is therefore cleared, and the field emptied by ShowChosenItem, only after it
        // returns.
        CreateSaleItem(curChooseItem, false);
        curChooseItem = nullptr;
        ShowChosenItem();
        RefreshSlotMarks();
        return;
    }
    // Reached in batch mode with an empty list and in single mode with no item chosen.
    Toast(GameText::GS(kNothingChosenKey));
}

// Moves one item to the shelf: starts its row, hands it to the player's sale list with both
// prices, and removes its slot. A batch item is listed at its evaluation, a single one at the
// typed price. With an evaluation of 300 and "450" typed, the list price is 450 while the
// reservation price is still drawn from 300.
void ShopPanel::CreateSaleItem(const std::shared_ptr<ItemLogic>& item, bool inBatch) {
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!item || !player) return;
    const double evaluation = EvaluationOf(*item);
    double list = evaluation;
    if (!inBatch) list = ParsePrice(m_PriceInput ? m_PriceInput->text() : std::string()).value_or(1.0);
    AddShelfWidget(item, list);
    const double reservation = DrawReservationPrice(evaluation);
    player->DealSaleItem(item, true, SalePara(list, reservation));
    DestroySlot(item);
    Post("AirBagRefreshSlotInfo", std::any());
    RefreshShelfHint();
}

// Undoes a sale. The row and its handle share one index in saleItemsList and shelfHandles, so both
// are erased together. A row that is no longer listed is ignored, which makes a repeated click
// harmless.
void ShopPanel::OffShelves(OnSaleItemUI* const& widget) {
    auto it = std::find(saleItemsList.begin(), saleItemsList.end(), widget);
    if (!widget || it == saleItemsList.end()) return;
    const std::size_t index = static_cast<std::size_t>(it - saleItemsList.begin());
    // Takes a shared pointer of its own, because the item is still needed for the player and the
    // new slot after the row has left the list.
    std::shared_ptr<ItemLogic> item = widget->CurLogic();
    saleItemsList.erase(it);
    auto handle = shelfHandles[index];
    shelfHandles.erase(shelfHandles.begin() + static_cast<std::ptrdiff_t>(index));
    if (item) item->SetIsOnSale(false);
    if (const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current(); player && item)
        player->DealSaleItem(item, false);
    if (item) AddSlot(item);
    if (handle.IsValid()) handle.Release();
    LayOutShelf();
    RefreshSlotMarks();
    RefreshShelfHint();
    Post("AirBagRefreshSlotInfo", std::any());
}

void ShopPanel::RefreshShelfHint() {
    // pendingShelf counts rows whose template is still loading, so the hint stays hidden while one
    // is on its way.
    SetActive(m_ShelfEmpty, saleItemsList.empty() && pendingShelf == 0);
}

void ShopPanel::ClearShelf() {
    // Loads begun earlier see the new generation and drop their rows without lowering
    // pendingShelf, so the counter is set to zero here. Only rows and on-sale marks go; unlike
    // OffShelves, this does not call DealSaleItem.
    ++shelfGeneration;
    pendingShelf = 0;
    for (std::size_t i = saleItemsList.size(); i-- > 0;) {
        if (saleItemsList[i] && saleItemsList[i]->CurLogic())
            saleItemsList[i]->CurLogic()->SetIsOnSale(false);
        if (shelfHandles[i].IsValid()) shelfHandles[i].Release();
    }
    saleItemsList.clear();
    shelfHandles.clear();
    LayOutShelf();
}

void ShopPanel::ClearSlots() {
    // Makes slot loads still under way release their objects on arrival instead of joining the new
    // list.
    ++slotGeneration;
    for (std::size_t i = slotHandles.size(); i-- > 0;)
        if (slotHandles[i].IsValid()) slotHandles[i].Release();
    slotHandles.clear();
    playerItemSlotList.clear();
    LayOutSlots();
}

// Finds the slot by item identity and removes the first match. playerItemSlotList and slotHandles
// are parallel, so the same index must go from both.
void ShopPanel::DestroySlot(const std::shared_ptr<ItemLogic>& item) {
    for (std::size_t i = 0; i < playerItemSlotList.size(); ++i) {
        if (!playerItemSlotList[i] || playerItemSlotList[i]->Logic() != item) continue;
        playerItemSlotList.erase(playerItemSlotList.begin() + static_cast<std::ptrdiff_t>(i));
        if (slotHandles[i].IsValid()) slotHandles[i].Release();
        slotHandles.erase(slotHandles.begin() + static_cast<std::ptrdiff_t>(i));
        break;
    }
    LayOutSlots();
}

void ShopPanel::LayOutSlots() {
    for (std::size_t i = 0; i < playerItemSlotList.size(); ++i) {
        auto* rect =
            playerItemSlotList[i] ? engine::RectTransform::Of(playerItemSlotList[i]->gameObject()) : nullptr;
        if (!rect) continue;
        const float col = static_cast<float>(i % kSlotColumns);
        const float row = static_cast<float>(i / kSlotColumns);
        // The x of the first column's centre: -(8 * 110 + 7 * 20) / 2 + 55 = -455. The slot at
        // index 9 falls in column 1 of row 1, at x = -455 + 130 = -325 and y = -75 - 130 = -205.
        const float left = -(kSlotColumns * kSlotSize + (kSlotColumns - 1) * kSlotSpace) / 2 + kSlotSize / 2;
        rect->SetAnchoredPosition({left + col * (kSlotSize + kSlotSpace),
                                   -kSlotSpace - kSlotSize / 2 - row * (kSlotSize + kSlotSpace)});
    }
    // Integer division rounded up: 9 slots need 2 rows and a content height of 2 * 130 + 20 = 280.
    // No slots give 0 rows and a height of 20.
    const int rows = (static_cast<int>(playerItemSlotList.size()) + kSlotColumns - 1) / kSlotColumns;
    m_SlotContentRect->SetSizeDelta(
        {m_SlotContentRect->sizeDelta().x, static_cast<float>(rows) * (kSlotSize + kSlotSpace) + kSlotSpace});
}

void ShopPanel::LayOutShelf() {
    // Rows start at y = -20 and go down by 160, so three rows sit at -20, -180 and -340 and the
    // content is 3 * 160 + 20 = 500 high.
    for (std::size_t i = 0; i < saleItemsList.size(); ++i)
        if (auto* rect =
                saleItemsList[i] ? engine::RectTransform::Of(saleItemsList[i]->gameObject()) : nullptr)
            rect->SetAnchoredPosition({0, -kShelfSpace - static_cast<float>(i) * (kShelfRow + kShelfSpace)});
    m_ShelfContentRect->SetSizeDelta(
        {m_ShelfContentRect->sizeDelta().x,
         static_cast<float>(saleItemsList.size()) * (kShelfRow + kShelfSpace) + kShelfSpace});
}

void ShopPanel::AddSlot(const std::shared_ptr<ItemLogic>& item) {
    AddSlotAsync(item, slotGeneration).Forget();
}

// Takes the item by value, since the caller's reference may be gone when the template arrives.
// Slots join the list in the order their loads finish, which is not necessarily the order in which
// they were asked for.
engine::Task<> ShopPanel::AddSlotAsync(std::shared_ptr<ItemLogic> item, int generation) {
    std::weak_ptr<UIBase> self = weak_from_this();
    engine::Ref<engine::GameObject> content(m_SlotContentRect->gameObject());
    ++pendingSlots;
    auto handle = UITemplateLoader::Instantiate(kSlotTemplate, content.Get());
    engine::GameObject* go = co_await handle;
    auto form = LiveForm<ShopPanel>(self);
    // Lowered before the generation test, so abandoned loads are counted off too; ClearSlots
    // therefore does not reset this counter.
    if (form) --form->pendingSlots;
    if (!form || form->slotGeneration != generation || !content.Get()) {
        if (handle.IsValid()) handle.Release();
        co_return;
    }
    auto* slot = go ? go->AddComponent<PlayerItemSlot>() : nullptr;
    if (!slot || !slot->Init(UseScope::ShopItem)) {
        engine::Log::Error(std::string("ShopPanel: the item slot \"") + kSlotTemplate +
                           "\" could not be made");
        if (handle.IsValid()) handle.Release();
        co_return;
    }
    slot->RefreshInfo(item, false, ItemBelongCharacter::Player);
    go->SetName("Slot" + std::to_string(form->slotNames++));
    // The slot and its handle are appended together without a wait between them, which keeps the
    // indexes that DestroySlot relies on in step.
    form->playerItemSlotList.push_back(slot);
    form->slotHandles.push_back(handle);
    form->LayOutSlots();
    form->RefreshSlotMarks();
}

void ShopPanel::AddShelfWidget(const std::shared_ptr<ItemLogic>& item, double listPrice) {
    AddShelfAsync(item, listPrice, shelfGeneration).Forget();
}

engine::Task<> ShopPanel::AddShelfAsync(std::shared_ptr<ItemLogic> item, double listPrice, int generation) {
    std::weak_ptr<UIBase> self = weak_from_this();
    engine::Ref<engine::GameObject> content(m_ShelfContentRect->gameObject());
    ++pendingShelf;
    auto handle = UITemplateLoader::Instantiate(OnSaleItemUI::kTemplate, content.Get());
    engine::GameObject* go = co_await handle;
    auto form = LiveForm<ShopPanel>(self);
    if (!form || form->shelfGeneration != generation || !content.Get()) {
        if (handle.IsValid()) handle.Release();
        co_return;
    }
    // Lowered only after the generation test, because ClearShelf has already zeroed the count for
    // abandoned rows. Lowering it earlier would take it below zero.
    --form->pendingShelf;
    auto* widget = go ? go->AddComponent<OnSaleItemUI>() : nullptr;
    if (!widget || !widget->Init()) {
        engine::Log::Error(std::string("ShopPanel: the shelf row \"") + OnSaleItemUI::kTemplate +
                           "\" could not be made");
        if (handle.IsValid()) handle.Release();
        // A failed row no longer counts as pending, so the hint may have to come back.
        form->RefreshShelfHint();
        co_return;
    }
    widget->Show(item, listPrice);
    go->SetName("OnSale" + std::to_string(form->shelfNames++));
    form->saleItemsList.push_back(widget);
    form->shelfHandles.push_back(handle);
    form->LayOutShelf();
    form->RefreshShelfHint();
}

}  // namespace Halvoran
