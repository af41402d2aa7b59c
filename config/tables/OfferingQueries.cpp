// The offering, cornucopia and sect fairyland queries of ConfigDataMgr.
#include <memory>
#include <vector>

#include "config/model/ConfigDataMgr.h"
#include "config/model/ConfigQuery.h"
#include "config/model/ConfigQueryError.h"
#include "config/tables/CornucopiaConfig.h"
#include "config/tables/IMissionQueryContext.h"
#include "config/tables/SacrificeConfig.h"
#include "config/tables/SectFairylandConfig.h"

namespace Halvoran {
namespace {

using Config::ConfigQuery;
using Config::ConfigType;
using Config::SacrificeConfig;
using Config::SacrificeData;
using Config::SacrificeRewardRate;
using Config::SacrificeRewardType;
using Config::SacrificeType;

// The sect and the ordinary offerings share a class and differ only by ConfigType, so the type has
// to be passed explicitly.
std::shared_ptr<SacrificeConfig> RequireSacrificeConfig(bool isSect) {
    return ConfigDataMgr::RequireConfig<SacrificeConfig>(isSect ? ConfigType::SectSacrificeConfig
                                                                : ConfigType::SacrificeConfig);
}

// The player's highest level, read through the context that also serves the mission picker.
int PlayerHighLv() {
    auto* player = Config::IMissionQueryContext::Current();
    // Throwing here keeps a missing context apart from a draw that merely finds no matching row.
    if (!player)
        throw Config::ConfigQueryError("no player to draw an offering for (no player context installed)");
    return player->HighLv();
}

}  // namespace

std::shared_ptr<SacrificeConfig> ConfigDataMgr::GetSacrificeConfig() {
    return GetConfig<SacrificeConfig>(ConfigType::SacrificeConfig);
}

std::shared_ptr<SacrificeConfig> ConfigDataMgr::GetSectSacrificeConfig() {
    return GetConfig<SacrificeConfig>(ConfigType::SectSacrificeConfig);
}

// Draws a kind of outcome by the weights listed for the place. goodRate is added to the weight of
// Good, not to its probability: with Good 1 and Bad 3, a goodRate of 2 makes the weights 3 and 3,
// lifting Good from a quarter to a half.
SacrificeRewardType ConfigDataMgr::GetRandRewardTypeByType(SacrificeType type, bool isSect, float goodRate) {
    auto table = RequireSacrificeConfig(isSect);
    std::vector<SacrificeRewardRate>* rates = nullptr;
    if (type == SacrificeType::Temple)
        rates = &table->TempleRewardRate;
    else if (type == SacrificeType::SecretArea)
        rates = &table->SecretRewardRate;
    // A type without a rate list and an empty list both end as Nothing, before any weighted draw
    // is tried.
    if (!rates || rates->empty()) return SacrificeRewardType::Nothing;
    int at = ConfigQuery::WeightedIndex(*rates, [goodRate](const SacrificeRewardRate& r) {
        return r.Type == SacrificeRewardType::Good ? r.Rate + goodRate : r.Rate;
    });
    return (*rates)[static_cast<std::size_t>(at)].Type;
}

// Works in two steps: settle the kind of outcome, then pick evenly among the rows of that kind
// whose MinLv the player has reached.
std::shared_ptr<SacrificeData> ConfigDataMgr::GetRandSacrificeDataByType(SacrificeType type, bool isSect,
                                                                         float goodRate, bool isGood) {
    auto table = RequireSacrificeConfig(isSect);
    // With isGood set no kind is drawn, so goodRate has no effect. Otherwise the same isSect is
    // passed on, which keeps the rates and the rows from the same kind of table.
    SacrificeRewardType kind =
        isGood ? SacrificeRewardType::Good : GetRandRewardTypeByType(type, isSect, goodRate);
    int highLv = PlayerHighLv();
    auto kept = ConfigQuery::Filter(table->BaseItemList, [kind, highLv](const SacrificeData& d) {
        return d.RewardType == kind && d.MinLv <= highLv;
    });
    return ConfigQuery::UniformPick(kept);
}

std::shared_ptr<SacrificeData> ConfigDataMgr::GetSacrificeDataById(int id) {
    // Looks in the ordinary table only; ids from the sect table are not searched.
    return ConfigQuery::ById(RequireSacrificeConfig(false)->BaseItemList, id);
}

std::shared_ptr<Config::CornucopiaConfig> ConfigDataMgr::GetCornucopiaConfig() {
    return GetConfig<Config::CornucopiaConfig>();
}

std::shared_ptr<Config::CornucopiaData> ConfigDataMgr::GetRandCornucopiaData(Config::SectLv lv) {
    auto table = RequireConfig<Config::CornucopiaConfig>();
    // Both bounds are inclusive, so a treasure with equal MinLv and MaxLv is offered to exactly
    // one grade.
    auto kept = ConfigQuery::Filter(table->BaseItemList, [lv](const Config::CornucopiaData& d) {
        return d.MinLv <= lv && lv <= d.MaxLv;
    });
    return ConfigQuery::UniformPick(kept);
}

std::shared_ptr<Config::SectFairylandConfig> ConfigDataMgr::GetSectFairylandConfig() {
    return GetConfig<Config::SectFairylandConfig>();
}

double ConfigDataMgr::GetCdTimeBySFType(Config::SectFairylandType type) {
    auto table = RequireConfig<Config::SectFairylandConfig>();
    switch (type) {
        case Config::SectFairylandType::Cushion:
            return table->CushionCdTime;
        case Config::SectFairylandType::Statue:
            return table->StatueCdTime;
        case Config::SectFairylandType::Cornucopia:
            return table->CornucopiaCdTime;
        // Shtm has no case of its own and so gets 0, as does a value outside the enum.
        default:
            return 0;
    }
}

// The result points into the table's own PracticeDatas: the caller does not own it, and it is
// valid only while that table lives.
Config::CushionPracticeData* ConfigDataMgr::GetRandCushionPractice() {
    return ConfigQuery::UniformPick(RequireConfig<Config::SectFairylandConfig>()->PracticeDatas);
}

}  // namespace Halvoran
