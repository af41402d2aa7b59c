/*
 * Rolls and keeps the goods a character offers in trade. RefreshTransactionItem counts a
 * cool-down; when it runs out a new wait is drawn, then either no goods or an item from RollGoods,
 * which takes a kind and a quality from a table row and builds the matching item as the NPC's.
 * Creation goes through the same path, and the item and the remaining wait are saved together.
 */
#include "game/character/NpcLogic.h"

#include <vector>

#include "config/model/ConfigDataMgr.h"
#include "config/tables/ElixirConfig.h"
#include "config/tables/EquipItemData.h"
#include "config/tables/HerbConfig.h"
#include "config/tables/TransactionItemPart.h"
#include "engine/io/Random.h"
#include "engine/save/Archive.h"
#include "engine/save/TypeRegistry.h"
#include "game/core/GameMgr.h"
#include "game/home/ElixirLogic.h"
#include "game/home/HerbLogic.h"
#include "game/items/EquipItemLogic.h"

namespace Halvoran {

using Config::ItemQuality;
using Config::ItemType;

namespace {
// A roll below this leaves the character without goods: 16 times in 100.
constexpr int kNoGoodsBelow = 16;
}  // namespace

NpcLogic::~NpcLogic() = default;

std::shared_ptr<NpcLogic> NpcLogic::New() {
    return MakeNew<NpcLogic>();
}

void NpcLogic::InitNew() {
    // The cool-down of a fresh object is 0, so one year takes it to -1 and the first roll happens
    // at once.
    RefreshTransactionItem(1);
}

void NpcLogic::SetTransactionItem(std::shared_ptr<ItemLogic> v) {
    transactionItem = IsDead() ? nullptr : std::move(v);
}

void NpcLogic::RefreshTransactionItem(float year) {
    // Drawn on every call, so the sequence of rolls does not depend on the cool-down.
    int r = engine::Random::Range(0, 100);
    transactionItemRefreshCD -= year;
    if (transactionItemRefreshCD > 0) return;
    // The new wait is set before the result is known, so a roll without goods waits just as long.
    // Years past the end are not carried over: with 1 left, a step of 5 still starts a full new
    // wait.
    transactionItemRefreshCD = static_cast<float>(engine::Random::Range(100, 250));
    if (r < kNoGoodsBelow) {
        transactionItem = nullptr;
        return;
    }
    auto goods = RollGoods();
    // A roll that could not build an item leaves the earlier goods in place, unlike the empty roll
    // above, which clears them.
    if (!goods) return;
    transactionItem = IsDead() ? nullptr : std::move(goods);
}

std::shared_ptr<ItemLogic> NpcLogic::RollGoods() {
    const Config::TransactionItemPart* part = ConfigDataMgr::GetRandomTransactionItemData(0);
    if (!part) return nullptr;
    ItemQuality quality = ItemQuality::White;
    if (!part->ItemQualities.empty()) {
        // The rates keep the order of ItemQualities, so the index drawn from them fits both lists.
        std::vector<float> rates;
        for (const auto& q : part->ItemQualities) rates.push_back(q.Rate);
        quality =
            part->ItemQualities[static_cast<std::size_t>(GameMgr::RandValueBaseWeightHelp(rates))].Quality;
    }
    switch (part->TransactionItemType) {
        case ItemType::Herb: {
            auto row = ConfigDataMgr::GetRandHerbData();
            if (!row) return nullptr;
            auto herb = std::make_shared<HerbLogic>();
            herb->Init(*row);
            herb->SetHerbByYear(ConfigDataMgr::GetRandHerbYearByQua(quality));
            // After Init, which hands every item to the player.
            herb->SetBelongs<HerbLogic>(ItemBelongCharacter::NPC);
            return herb;
        }
        case ItemType::Elixir: {
            auto row = ConfigDataMgr::GetRandElixirData();
            if (!row) return nullptr;
            auto elixir = std::make_shared<ElixirLogic>();
            elixir->Init(*row, ConfigDataMgr::GetRandHerbYearByQua(quality));
            elixir->SetBelongs<ElixirLogic>(ItemBelongCharacter::NPC);
            return elixir;
        }
        case ItemType::Equip: {
            auto row = ConfigDataMgr::GetRandEquipWithTagsData(nullptr, true, quality);
            // When no row comes back for the wanted quality, a random one is taken without that
            // condition.
            if (!row) row = ConfigDataMgr::GetRandEquipData();
            if (!row) return nullptr;
            auto equip = std::make_shared<EquipItemLogic>();
            equip->Init(*row);
            equip->SetBelongs<EquipItemLogic>(ItemBelongCharacter::NPC);
            return equip;
        }
        default:
            return nullptr;
    }
}

void NpcLogic::Serialize(engine::save::Archive& ar) {
    CharacterLogic::Serialize(ar);
    ar.Field("quality", quality);
    ar.Field("transactionItem", transactionItem);
    ar.Field("transactionItemRefreshCD", transactionItemRefreshCD);
}

}  // namespace Halvoran

ENGINE_SAVE_REGISTER(Halvoran::NpcLogic, "NpcLogic")
