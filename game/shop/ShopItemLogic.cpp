/*
 * Rolls one entry of goods from the config tables, prices it and sells it to the current player.
 * One of the two Init methods must succeed first: it picks a row by weight, creates the item in
 * curLogic and sets the cost and description. The getters turn this state into display text, and
 * Buy uses the shop type to choose the currency and the messages that remove the entry from the
 * shop. After a failed Init curLogic is null, and Buy then only closes the details form.
 */
#include "game/shop/ShopItemLogic.h"

#include <algorithm>
#include <any>
#include <cmath>
#include <vector>

#include "config/model/ConfigDataMgr.h"
#include "config/model/ShopItemPart.h"
#include "config/tables/EquipItemData.h"
#include "config/tables/FishShopItemData.h"
#include "config/tables/RewardBoxData.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/ui/UIComponent.h"
#include "game/common/GameText.h"
#include "game/common/UiPost.h"
#include "game/core/GameMgr.h"
#include "game/core/GeneralInfoLogic.h"
#include "game/cultivation/XinfaLogic.h"
#include "game/items/EquipItemLogic.h"
#include "game/items/ItemEnum.h"
#include "game/player/PlayerLogic.h"
#include "game/rewards/RewardBoxLogic.h"
#include "game/sect/SectLogic.h"
#include "game/shop/ShopItemInfo.h"

namespace Halvoran {
namespace {

using Config::ItemType;
using Corvane::Framework::Runtime::HotFix::CoreHotFix;

constexpr const char* kXinfaTitleKey = "[ShopItemLogic.6231d8f59feaa57d63778d73ccd38d61]";
constexpr const char* kSectXinfaTitleKey = "[ShopItemLogic.0d0addc1b112b34a8eb8d9bcde07e38d]";
constexpr const char* kQualityLabelKey = "[ShopItemLogic.afe6a1adf7f22a52680560dbaa76b102]";
constexpr const char* kQualityKey = "[ShopItemLogic.51909a89ab4444236606dca84aba85fe]";
constexpr const char* kTagsLabelKey = "[ShopItemLogic.61aff03480ae447325f63e318a8a8e06]";
constexpr const char* kNoContributionKey = "[ShopItemLogic.861251ec4180dc4b58b1071527b2c2c1]";
constexpr const char* kNoFishCoinKey = "[ShopItemLogic.cfdbc0f3afdd86a42f048d8eb1f96ef1]";
constexpr const char* kNoMoneyKey = "[ShopItemLogic.d4a216b1e3d05cf15cc4e61f02f9d70d]";
constexpr const char* kBoughtKey = "[ShopItemLogic.ecc6e007e5cb3479dcce97749d5f0261]";

std::vector<float> QualityWeights(const std::vector<Config::ItemQuaRateData>& rows) {
    std::vector<float> weights;
    for (const auto& row : rows) weights.push_back(row.Rate);
    return weights;
}

// A template, so that the box rows of a shop part and those of a fish shop row both fit; a row
// only needs a Rate.
template <class Row>
std::vector<float> BoxWeights(const std::vector<Row>& rows) {
    std::vector<float> weights;
    for (const auto& row : rows) weights.push_back(row.Rate);
    return weights;
}

// A pick that stays inside the list, whatever the weights.
int Pick(const std::vector<float>& weights) {
    const int index = GameMgr::RandValueBaseWeightHelp(weights);
    // With three weights the result is kept within 0 to 2. The list must not be empty, as the
    // upper bound would be -1, below the lower one, which std::clamp does not allow; the callers
    // check their rows first.
    return std::clamp(index, 0, static_cast<int>(weights.size()) - 1);
}

// Gives null when the table has no box of this level, which makes the calling Init fail.
std::shared_ptr<ItemLogic> MakeBox(Config::RewardBoxLv lv) {
    std::shared_ptr<Config::RewardBoxData> row = ConfigDataMgr::GetRewardBoxDataByLv(lv, false);
    if (!row) return nullptr;
    auto box = std::make_shared<RewardBoxLogic>();
    box->Init(*row, Config::MissionType::Normal, Config::StandPoint::Normal);
    return box;
}

std::shared_ptr<ItemLogic> MakeEquip(const std::shared_ptr<Config::EquipItemData>& row) {
    if (!row) return nullptr;
    auto equip = std::make_shared<EquipItemLogic>();
    equip->Init(*row);
    return equip;
}

}  // namespace

// Rounds to the nearest whole number and sends an exact half to the even neighbour: 2.4 gives 2,
// 2.5 gives 2 and 3.5 gives 4. Halves therefore do not always push a price up.
float ShopItemLogic::RoundHalfEven(float value) {
    const float lower = std::floor(value);
    const float rest = value - lower;
    if (rest > 0.5f) return lower + 1;
    if (rest < 0.5f) return lower;
    // Reached only when the rest is exactly 0.5, so an even lower value is kept and an odd one
    // goes up by one.
    return std::fmod(lower, 2.0f) == 0 ? lower : lower + 1;
}

bool ShopItemLogic::Init(ItemType itemType, Config::ShopItemQuality grade, Config::ShopType shop,
                         int treasureLv) {
    // These are set before MakeFromPart runs, because it reads the shop type and the item type
    // from the members.
    shopType = shop;
    type = itemType;
    quality = grade;
    curLogic = nullptr;
    Config::ShopItemPart* part = treasureLv == 0 ? ConfigDataMgr::GetShopItemByType(itemType, grade)
                                                 : ConfigDataMgr::GetTreasureItemByType(itemType, treasureLv);
    if (!part) return false;
    // This is a starting price. MakeFromPart keeps it for a xinfa but replaces it for boxes and
    // equipment, so the discount and the rounding must come after that call.
    cost = shopType == Config::ShopType::Sect ? part->CostContribution : part->Cost;
    if (!MakeFromPart(*part)) return false;
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    // Only the normal shop applies the discount, as a factor on the price: 25 at a factor of 0.5
    // gives 12.5, which is then rounded to 12. Roam goods cost money too but keep the full price.
    if (shopType == Config::ShopType::Normal && player) cost *= player->ShopDiscount();
    cost = RoundHalfEven(cost);
    return true;
}

// Creates the item for the type set by Init and returns false when the part has no rows to pick
// from or the item cannot be made. Item types other than these three are refused.
bool ShopItemLogic::MakeFromPart(const Config::ShopItemPart& part) {
    const bool sect = shopType == Config::ShopType::Sect;
    switch (type) {
        case ItemType::Xinfa: {
            if (part.ItemQualities.empty()) return false;
            const auto& row = part.ItemQualities[Pick(QualityWeights(part.ItemQualities))];
            // Only sect goods take the sect's stand point and its name with "-" as a prefix. For
            // other shops, or a player without a sect, the xinfa is made with the normal stand
            // point and no prefix.
            std::shared_ptr<SectLogic> sectLogic = sect ? PlayerSect() : nullptr;
            auto xinfa = std::make_shared<XinfaLogic>();
            xinfa->Init(row.Quality, sectLogic ? sectLogic->SectStandPoint() : Config::StandPoint::Normal,
                        sectLogic ? sectLogic->Name() + "-" : std::string());
            curLogic = xinfa;
            desc = part.XinfaDesc;
            return true;
        }
        case ItemType::Box: {
            if (part.BoxLvs.empty()) return false;
            const auto& row = part.BoxLvs[Pick(BoxWeights(part.BoxLvs))];
            curLogic = MakeBox(row.BoxLv);
            if (!curLogic) return false;
            desc = curLogic->GetDescription();
            // The price comes from the same row as the box level, so a better box carries its own
            // price.
            cost = sect ? row.CostContri : row.Cost;
            return true;
        }
        case ItemType::Equip: {
            if (part.ItemQualities.empty()) return false;
            const auto& row = part.ItemQualities[Pick(QualityWeights(part.ItemQualities))];
            std::shared_ptr<Config::EquipItemData> equip =
                ConfigDataMgr::GetRandEquipWithTagsData(nullptr, true, row.Quality);
            // If no equipment fits the rolled quality, a random piece is taken instead of leaving
            // the entry empty.
            if (!equip) equip = ConfigDataMgr::GetRandEquipData();
            curLogic = MakeEquip(equip);
            if (!curLogic) return false;
            desc = curLogic->GetDescription();
            // Priced by the quality of the piece actually made, which may differ from the rolled
            // one after the fallback above.
            cost = ConfigDataMgr::GetEquipCostByQuality(curLogic->Quality(), sect);
            return true;
        }
        default:
            return false;
    }
}

// Fills an entry from a fish shop row. Only equipment and boxes are made; a xinfa is refused.
// Prices are used as the tables give them, without the discount and rounding of the other Init.
bool ShopItemLogic::Init(ItemType itemType, const Config::FishShopItemData* row, Config::ShopType shop) {
    type = itemType;
    shopType = shop;
    curLogic = nullptr;
    if (!row) return false;
    // White stands in when the row lists no qualities, so equipment can still be made from such a
    // row.
    Config::ItemQuality itemQuality = Config::ItemQuality::White;
    if (!row->ItemQualities.empty())
        itemQuality = row->ItemQualities[Pick(QualityWeights(row->ItemQualities))].Quality;
    switch (itemType) {
        case ItemType::Equip: {
            std::shared_ptr<Config::EquipItemData> equip =
                ConfigDataMgr::GetRandEquipByQuaAndTag(&row->EquipTags, itemQuality);
            if (!equip) equip = ConfigDataMgr::GetRandEquipData();
            curLogic = MakeEquip(equip);
            if (!curLogic) return false;
            cost = shop == Config::ShopType::Fish ? ConfigDataMgr::GetFishShopEquipCost(itemQuality)
                                                  : ConfigDataMgr::GetEquipCostByQuality(itemQuality, false);
            desc = curLogic->GetDescription();
            return true;
        }
        case ItemType::Box: {
            if (row->BoxLvs.empty()) return false;
            const auto& box = row->BoxLvs[Pick(BoxWeights(row->BoxLvs))];
            curLogic = MakeBox(box.BoxLv);
            if (!curLogic) return false;
            desc = curLogic->GetDescription();
            cost = box.Cost;
            return true;
        }
        default:
            return false;
    }
}

std::string ShopItemLogic::GetTitle() const {
    switch (type) {
        case ItemType::Xinfa:
            if (shopType == Config::ShopType::Sect) {
                // The sect is looked up at each call, so the title follows the player's present
                // sect; without one the name is left empty.
                std::shared_ptr<SectLogic> sect = PlayerSect();
                return GameText::Format(
                    "ShopItemLogic", kSectXinfaTitleKey,
                    {sect ? sect->Name() : std::string(), ItemEnum::GetShopItemQuaName(quality)});
            }
            return GameText::Format("ShopItemLogic", kXinfaTitleKey, {ItemEnum::GetShopItemQuaName(quality)});
        case ItemType::Box:
        case ItemType::Equip:
            return curLogic ? curLogic->Name() : std::string();
        default:
            return {};
    }
}

// For a xinfa this gives the range of qualities the table can roll, not the one that was rolled;
// for boxes and equipment it gives the item's real quality.
std::string ShopItemLogic::GetQualityInfo(int treasureLv) const {
    switch (type) {
        case ItemType::Xinfa: {
            Config::ShopItemPart* part = treasureLv == 1
                                             ? ConfigDataMgr::GetShopItemByType(type, quality)
                                             : ConfigDataMgr::GetTreasureItemByType(type, treasureLv);
            if (!part || part->ItemQualities.empty()) return {};
            std::vector<Config::ItemQuality> qualities;
            for (const auto& row : part->ItemQualities) qualities.push_back(row.Quality);
            // Sorting puts the lowest quality first and the highest last, whatever the order of
            // the rows. Three different qualities show as lowest~highest without the middle one,
            // and a single row shows just its name.
            std::sort(qualities.begin(), qualities.end());
            std::string text =
                GameText::GS(kQualityLabelKey) + ItemEnum::GetItemQualityName(qualities.front());
            if (qualities.size() >= 2) text += "~" + ItemEnum::GetItemQualityName(qualities.back());
            return text;
        }
        case ItemType::Box:
        case ItemType::Equip:
            if (!curLogic) return {};
            return GameText::Format("ShopItemLogic", kQualityKey,
                                    {ItemEnum::GetItemQualityName(curLogic->Quality())});
        default:
            return {};
    }
}

std::string ShopItemLogic::GetTags() const {
    auto* xinfa = dynamic_cast<XinfaLogic*>(curLogic.get());
    if (type != ItemType::Xinfa || !xinfa) return {};
    std::string tags = xinfa->GetTags();
    // Without tags the whole text is empty, so the label does not stand alone.
    return tags.empty() ? std::string() : GameText::GS(kTagsLabelKey) + tags;
}

// Returns true only when the price was paid and the item handed over. A missing player or item, or
// too little of the currency, gives false.
bool ShopItemLogic::Buy() {
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    bool bought = false;
    if (player && curLogic) {
        // The messages carry this pointer to name the entry to remove, and it keeps the entry
        // alive while their receivers let go of it. The entry must therefore be owned by a
        // shared_ptr, or shared_from_this throws.
        const std::shared_ptr<ShopItemLogic> self = shared_from_this();
        // Runs after the payment in each branch, so the receivers of its messages already find the
        // reduced balance.
        auto handOver = [&](const char* removeMessage) {
            player->AddItem(curLogic, false, true, true);
            Post("AirBagRefreshSlotInfo");
            Post(removeMessage, std::any(self));
            Toast(GameText::Format("ShopItemLogic", kBoughtKey, {curLogic->Name()}));
        };
        switch (shopType) {
            case Config::ShopType::Sect:
                if (player->JudgeConsumablesNeed(Config::ConsumableType::SectContribution, cost)) {
                    player->SetSectContribution(player->SectContribution() - cost);
                    handOver("ShopPanelLogicRemoveItemUI");
                    player->SetCurBuyCount(player->CurBuyCount() + 1);
                    player->AddBuyItem(type, 1);
                    bought = true;
                } else {
                    Toast(GameText::GS(kNoContributionKey));
                }
                break;
            case Config::ShopType::Fish:
                // An exact balance is enough: 50 fish coins pay a cost of 50 and leave 0. This
                // branch does not raise CurBuyCount, unlike the other shops.
                if (cost <= player->FishCoin()) {
                    player->SetFishCoin(player->FishCoin() - cost);
                    handOver("FishShopRemoveItem");
                    player->AddBuyItem(type, 1);
                    Post("FishShopRefreshFishCoinInfo");
                    bought = true;
                } else {
                    Toast(GameText::GS(kNoFishCoinKey));
                }
                break;
            case Config::ShopType::Normal:
            case Config::ShopType::Roam:
                if (cost <= player->Money()) {
                    player->SetMoney(player->Money() - cost);
                    handOver("ShopPanelLogicRemoveItemUI");
                    player->SetCurBuyCount(player->CurBuyCount() + 1);
                    player->AddBuyItem(type, 1);
                    // A roam entry is also reported to the fish shop's receivers, on top of the
                    // shop message sent by handOver, and the money line there is refreshed after
                    // the payment.
                    if (shopType == Config::ShopType::Roam) {
                        Post("FishShopRemoveItem", std::any(self));
                        Post("FishShopRefreshMoneyInfo");
                    }
                    // Only purchases with money count towards the account's shop spending;
                    // contribution and fish coins do not.
                    if (const std::shared_ptr<GeneralInfoLogic>& account = GeneralInfoLogic::Instance())
                        account->AddShopCost(cost);
                    bought = true;
                } else {
                    Toast(GameText::GS(kNoMoneyKey));
                }
                break;
        }
    }
    // The details form closes in every case, including a refused purchase, where only the toast
    // remains.
    if (CoreHotFix::UI) CoreHotFix::UI->Close<ShopItemInfo>();
    return bought;
}

}  // namespace Halvoran
