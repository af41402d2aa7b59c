// The shop's purchase counts, the consigned items and their sale, and the auction's marks on the player.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "config/model/ConfigDataMgr.h"
#include "engine/io/Random.h"
#include "game/common/GameText.h"
#include "game/common/UiPost.h"
#include "game/core/GameMgr.h"
#include "game/core/ProfileMgr.h"
#include "game/fishing/FishLogic.h"
#include "game/items/ItemLogic.h"
#include "game/player/PlayerLogic.h"

namespace Halvoran {
namespace {

constexpr const char* kSoldItemKey = "[PlayerLogic.Shop.3acbdb65fd960005a2fdc582990b3651]";
constexpr const char* kFeeKey = "[PlayerLogic.Shop.858992ab8ba62ae1f725a01dd36d0d2b]";
constexpr const char* kReceivedKey = "[PlayerLogic.Shop.b26788680877e2dbc7bfe2763f315fd9]";
constexpr const char* kReceivedEndKey = "[PlayerLogic.Shop.9c41898568fd50d0ed8b84a9842ef616]";
constexpr const char* kLostKey = "[PlayerLogic.Shop.b27a8f33ef0b3a0e3f201a5dcdeca9e6]";
constexpr float kSaleCheckYears = 30;
constexpr const char* kComma = "\xEF\xBC\x8C";  // the full-width comma between sold items

// Uniform in [0, 1): the engine's roll reaches 1, which would price a sale above its reservation.
double Fraction() {
    const double r = engine::Random::value();
    return r >= 1.0 ? std::nextafter(1.0, 0.0) : r;
}

}  // namespace

void PlayerLogic::AddBuyItem(Config::ItemType type, int32_t count) {
    // A type not bought before starts at 0. The separate curBuyCount is not touched here, though
    // ClearBuyItemDic clears both.
    buyItemDic[type] += count;
}

void PlayerLogic::ClearBuyItemDic() {
    buyItemDic.clear();
    curBuyCount = 0;
}

// True when at least this many of the type were bought. A type with no record gives false even for
// a count of 0.
bool PlayerLogic::JudgeBuyItemCount(Config::ItemType type, int32_t count) const {
    if (buyItemDic.empty()) return false;
    auto it = buyItemDic.find(type);
    return it != buyItemDic.end() && it->second >= count;
}

// The purchases of the listed types are added together: 2 of one and 3 of another satisfy a count
// of 5. A type listed twice is counted twice.
bool PlayerLogic::JudgeBuyItemCount(const std::vector<Config::ItemType>& types, int32_t count) const {
    if (buyItemDic.empty()) return false;
    int32_t sum = 0;
    for (Config::ItemType type : types)
        if (auto it = buyItemDic.find(type); it != buyItemDic.end()) sum += it->second;
    return sum >= count;
}

// LoseItemFromAuctionItems takes only items carrying this mark, so once it is cleared they can no
// longer be lost that way.
void PlayerLogic::ResetAuctionItemIsNewGetFromAuction() {
    for (auto& [type, items] : gotItems)
        for (const std::shared_ptr<ItemLogic>& item : items)
            if (item) item->SetIsNewGetFromAuction(false);
    ProfileMgr::RequestSave();
}

void PlayerLogic::RefreshAuctionCD(float tmpTime) {
    // The last step may go below zero: 0.5 less 1 leaves -0.5, and the value then stays there. A
    // finished cool-down is therefore 0 or less, not exactly 0.
    if (auctionCD > 0) auctionCD -= tmpTime;
}

bool PlayerLogic::JudgeItemHasGot(Config::ItemType type, int32_t id) const {
    auto it = hasGotItems.find(type);
    return it != hasGotItems.end() && std::find(it->second.begin(), it->second.end(), id) != it->second.end();
}

// ------------------------------------------------------------------ consignment

std::shared_ptr<SalePara> PlayerLogic::SaleParaOf(const std::shared_ptr<ItemLogic>& l) const {
    for (const auto& [item, terms] : onSaleItems)
        if (item == l) return terms;
    return nullptr;
}

// Puts an item on consignment or takes it back. An item on sale lives in onSaleItems instead of
// the bag, and fish leave and return through their own calls. The terms are not used when taking
// back.
void PlayerLogic::DealSaleItem(const std::shared_ptr<ItemLogic>& l, bool isOn, const SalePara& para) {
    if (!l) return;
    auto entry =
        std::find_if(onSaleItems.begin(), onSaleItems.end(), [&l](const auto& e) { return e.first == l; });
    auto fish = std::dynamic_pointer_cast<FishLogic>(l);
    if (isOn) {
        // An item already on sale has its terms overwritten in place, so it is not listed twice or
        // removed from the bag again.
        if (entry != onSaleItems.end()) {
            *entry->second = para;
            return;
        }
        // The sale list takes its reference before the bag lets go, so the item has an owner
        // throughout.
        onSaleItems.emplace_back(l, std::make_shared<SalePara>(para));
        if (fish)
            RemoveFish(fish);
        else
            RemoveItem(l);
        return;
    }
    if (entry == onSaleItems.end()) return;
    onSaleItems.erase(entry);
    if (fish)
        GetFish(fish, true, false);
    else
        AddItem(l, false, true, false);
}

// Ends a consignment by sale: the item leaves the list and does not return to the bag. Payment is
// the caller's part, as in CheckItemSaleState.
void PlayerLogic::SaledItem(const std::shared_ptr<ItemLogic>& l) {
    auto entry =
        std::find_if(onSaleItems.begin(), onSaleItems.end(), [&l](const auto& e) { return e.first == l; });
    if (!l || entry == onSaleItems.end()) return;
    if (l->Type() == Config::ItemType::Equip) l->Abandon();
    onSaleItems.erase(entry);
}

void PlayerLogic::SetSaleCheckYear(float v) {
    saleCheckYear = v;
    // The timer restarts at 30 before the check runs. A long step gives one check, not several:
    // with 10 years left, 100 years bring it to -90, then to 30. Exactly 0 does not trigger it.
    if (saleCheckYear < 0) {
        saleCheckYear = kSaleCheckYears;
        CheckItemSaleState();
    }
}

void PlayerLogic::RefreshSaleCheckYear(float y) {
    // With nothing on sale the timer stands still, so the first item consigned later meets
    // whatever time was left.
    if (onSaleItems.empty()) return;
    SetSaleCheckYear(saleCheckYear - y);
}

std::string PlayerLogic::GetSaledItemInfoHelp(const std::string& n, double value) {
    return GameText::Format("PlayerLogic", kSoldItemKey, {n, GameMgr::GetValueChineseString(value, true, 2)});
}

std::string PlayerLogic::CheckItemSaleState() {
    // The sellable items are gathered first because SaledItem erases from onSaleItems, which must
    // not happen while that list is being walked.
    std::vector<std::shared_ptr<ItemLogic>> sold;
    for (const auto& [item, terms] : onSaleItems)
        if (item && terms && terms->JudgeCanSale()) sold.push_back(item);
    if (sold.empty()) return {};
    // The game's seeded rolls, so that a run with a given seed replays its sales.
    std::string text;
    double sum = 0;
    for (auto it = sold.rbegin(); it != sold.rend(); ++it) {
        const std::shared_ptr<SalePara> terms = SaleParaOf(*it);
        // The price lies between the list and reservation prices, rounded up: 100 and 150 with a
        // roll of 0.25 give 112.5, so 113. The terms were fetched above, before SaledItem drops
        // the entry.
        const double price =
            std::ceil(terms->ListPrice() + Fraction() * (terms->ReservationPrice() - terms->ListPrice()));
        if (it != sold.rbegin()) text += kComma;
        text += GetSaledItemInfoHelp((*it)->Name(), price);
        SaledItem(*it);
        sum += price;
    }
    // The rate is a percentage. The clamp keeps the payout between nothing and the full sum: at 5,
    // a sum of 1000 pays 950. The prices named in the message are before this fee, the final
    // amount is after it.
    const double rate = std::clamp(ConfigDataMgr::GetServiceRateByLv(CreditLv()), 0.0, 100.0);
    sum *= 1 - rate / 100;
    AddMoney(sum);
    if (sum > 0 && rate > 0) {
        char written[32];
        std::snprintf(written, sizeof written, "%.1f", rate);
        text += GameText::GS(kFeeKey) + written + "%";
    }
    text += GameText::GS(kReceivedKey) + GameMgr::GetValueChineseString(sum, true, 2) +
            GameText::GS(kReceivedEndKey);
    Toast(text);
    return text;
}

// ------------------------------------------------------------------ auction

std::string PlayerLogic::LoseItemFromAuctionItems() {
    // The upper bound is exclusive, so one or two items are taken, counted across all item types
    // together.
    const int k = engine::Random::Range(1, 3);
    std::vector<std::string> names;
    for (auto& [type, items] : gotItems) {
        // Walking from the back keeps the remaining indices valid when RemoveItem shortens the
        // list. The local pointer keeps the item alive, so its name can be read after the removal.
        for (std::size_t i = items.size(); i-- > 0 && static_cast<int>(names.size()) < k;) {
            const std::shared_ptr<ItemLogic> item = items[i];
            if (!item || !item->IsNewGetFromAuction()) continue;
            const std::size_t before = items.size();
            RemoveItem(item);
            // An item counts as lost only if the list really became shorter, so the message names
            // nothing the player still has.
            if (items.size() < before) names.push_back(item->Name());
        }
    }
    // Nothing lost, nothing said; only a trailing separator goes (a character's last byte would cut a
    // Chinese character in two).
    if (names.empty()) return {};
    std::string text = GameText::GS(kLostKey);
    for (std::size_t i = 0; i < names.size(); ++i) text += (i ? "," : "") + names[i];
    Toast(text);
    return text;
}

}  // namespace Halvoran
