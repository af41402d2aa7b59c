/*
 * Rolls an auction lot from a requested type and quality, prices it, and later turns it into a
 * real item for the player. Init stores a config row, or just a name for a Xinfa, along with the
 * age and value. MakeWonItem builds from those stored fields instead of rolling again, so the item
 * handed over matches the lot that was shown. GetItem is the last step and acts only when the
 * player holds the lot.
 */
#include "game/shop/AuctionItemLogic.h"

#include <algorithm>
#include <cmath>

#include "config/model/ConfigDataMgr.h"
#include "config/tables/FullXinfaData.h"
#include "engine/core/Log.h"
#include "engine/io/Random.h"
#include "game/common/GameText.h"
#include "game/cultivation/XinfaLogic.h"
#include "game/home/ElixirLogic.h"
#include "game/home/HerbLogic.h"
#include "game/items/EquipItemLogic.h"
#include "game/player/PlayerLogic.h"

namespace Halvoran {

using Config::ItemQuality;
using Config::ItemType;

void AuctionItemLogic::InitHerb(ItemQuality q) {
    const Config::HerbQualityData* top = ConfigDataMgr::GetHerbQualityDataByQua(q);
    // The age is drawn between the limit of the quality one step below and the quality's own
    // limit. White has no step below, so its range starts at 0.
    float low = 0;
    if (q != ItemQuality::White) {
        const Config::HerbQualityData* below =
            ConfigDataMgr::GetHerbQualityDataByQua(static_cast<ItemQuality>(static_cast<int>(q) - 1));
        if (below) low = below->LvLimit;
    }
    const float high = top ? top->LvLimit : low;
    // Ordering the ends keeps the range valid whichever limit is larger; without a row for this
    // quality both ends equal low.
    herbYear = engine::Random::Range(std::min(low, high), std::max(low, high));
    herbRow = ConfigDataMgr::GetHerbDataByCost(herbYear);
    // A young age may afford no herb at all; any herb then, rather than a nameless item.
    if (!herbRow) herbRow = ConfigDataMgr::GetRandHerbData();
    if (herbRow) ItemLogic::Init(*herbRow);
    // Set after the base Init so that the requested quality stands over anything taken from the
    // row.
    type = ItemType::Herb;
    quality = q;
}

void AuctionItemLogic::Init(const Config::AuctionPara& para) {
    switch (para.type) {
        case ItemType::Xinfa: {
            Config::FullXinfaData full = ConfigDataMgr::GetRandFullXinfaData(para.quality);
            name = full.Name;
            description = GameText::Format("AuctionItemLogic",
                                           ConfigDataMgr::GetXinfaDescByQuality(para.quality), {name});
            type = ItemType::Xinfa;
            quality = para.quality;
            break;
        }
        case ItemType::Herb:
            InitHerb(para.quality);
            break;
        case ItemType::Elixir:
            elixirRow = ConfigDataMgr::GetRandElixirData();
            if (elixirRow) ItemLogic::Init(*elixirRow);
            type = ItemType::Elixir;
            quality = para.quality;
            // This age sets the price and is later passed to the elixir that the winner gets.
            herbYear = ConfigDataMgr::GetRandHerbYearByQua(para.quality);
            engine::Log::Debug("Elixir Quality : " + std::to_string(static_cast<int>(quality)));
            engine::Log::Debug("HerbYear : " + std::to_string(herbYear));
            break;
        case ItemType::Equip:
            equipRow = ConfigDataMgr::GetRandEquipWithTagsData(nullptr, true, para.quality);
            if (equipRow) ItemLogic::Init(*equipRow);
            type = ItemType::Equip;
            quality = para.quality;
            break;
        default:
            // Any other type becomes a white herb and the requested quality is ignored.
            InitHerb(ItemQuality::White);
            break;
    }
    evaHelpValue = engine::Random::Range(0.85f, 1.15f);
    // Runs last because the price reads the type, quality and age settled above.
    auctionValue = ValueOf(type, quality, herbYear, evaHelpValue);
}

double AuctionItemLogic::ValueOf(ItemType kind, ItemQuality q, float years, double spread) {
    double base = 1000;
    switch (kind) {
        case ItemType::Xinfa:
            // Linear in the enum's number: a quality numbered 2 gives 9000 before the spread.
            base = 3000.0 * static_cast<int>(q) + 3000;
            break;
        case ItemType::Herb:
        case ItemType::Elixir:
            base = ConfigDataMgr::GetItemCostByYears(years, false);
            break;
        case ItemType::Equip:
            base = ConfigDataMgr::GetEquipCostByQuality(q, false);
            break;
        default:
            break;
    }
    // Rounds up to hundredths, then applies a floor of 1000: a base of 1000 with a spread of 0.85
    // gives 850 and is raised to 1000.
    const double value = std::ceil(base * spread * 100.0) / 100.0;
    return std::max(value, 1000.0);
}

// Makes a new item on each call and leaves the lot unchanged. Returns null when the row its type
// needs was never found; a Xinfa needs no row.
std::shared_ptr<ItemLogic> AuctionItemLogic::MakeWonItem() const {
    std::shared_ptr<ItemLogic> made;
    switch (type) {
        case ItemType::Xinfa: {
            auto art = std::make_shared<XinfaLogic>();
            art->Init(quality, Config::StandPoint::Normal, std::string());
            // Set after Init so that the item carries the name rolled for the lot.
            art->SetName(name);
            if (icon) art->SetIcon(icon);
            made = art;
            break;
        }
        case ItemType::Elixir: {
            if (!elixirRow) return nullptr;
            auto elixir = std::make_shared<ElixirLogic>();
            elixir->Init(*elixirRow, herbYear);
            engine::Log::Debug("Got Elixir Quality : " + std::to_string(static_cast<int>(elixir->Quality())));
            engine::Log::Debug("HerbYear : " + std::to_string(herbYear));
            made = elixir;
            break;
        }
        case ItemType::Equip: {
            if (!equipRow) return nullptr;
            auto equip = std::make_shared<EquipItemLogic>();
            equip->Init(*equipRow);
            made = equip;
            break;
        }
        default: {
            if (!herbRow) return nullptr;
            auto herb = std::make_shared<HerbLogic>();
            herb->Init(*herbRow);
            // Init gets only the row, so the age that was priced has to be applied separately.
            herb->SetHerbByYear(herbYear);
            made = herb;
            break;
        }
    }
    made->SetIsNewGetFromAuction(true);
    return made;
}

bool AuctionItemLogic::GetItem(PlayerLogic& player) const {
    // A lot held by any other role stops here, before an item is built.
    if (role != AuctionRole::Player) return false;
    std::shared_ptr<ItemLogic> made = MakeWonItem();
    if (!made) {
        engine::Log::Error("AuctionItemLogic: the row of " + name + " is gone; nothing handed over");
        return false;
    }
    return player.AddItem(made, false, true, true);
}

}  // namespace Halvoran
