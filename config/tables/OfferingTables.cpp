/*
 * Ties the offering, cornucopia, fairyland, social and trade tables to the schema and looks for
 * gaps that would leave a draw or a lookup without a result. RegisterOfferingTables binds the
 * classes and attaches the checks. Each check casts the base table to the class registered for its
 * type and adds its findings to the shared problems list without stopping. Several of them walk an
 * enumeration through AllOf and ask whether a row exists for each value, so a new enumerator also
 * needs data.
 */
#include "config/tables/OfferingTables.h"

#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "config/model/ConfigSchema.h"
#include "config/model/EnumValues.h"
#include "config/model/RowChecks.h"
#include "config/tables/CornucopiaConfig.h"
#include "config/tables/SacrificeConfig.h"
#include "config/tables/SectFairylandConfig.h"
#include "config/tables/SocialConfig.h"
#include "config/tables/SocialGraveConfig.h"
#include "config/tables/TransactionItemConfig.h"

namespace Halvoran::Config {
namespace {

using EnumValues::NameOf;

using EnumValues::AllOf;

std::string At(const std::string& list, std::size_t i) {
    return list + "[" + std::to_string(i) + "]";
}

// Null rows are skipped, so a list of nothing but null rows has no outcome of any kind.
bool HasOutcome(const SacrificeConfig& table, SacrificeRewardType kind) {
    for (const auto& row : table.BaseItemList)
        if (row && row->RewardType == kind) return true;
    return false;
}

// A good offering is always drawable (a blessed offering asks for Good outright), and so is every other
// kind that a place may draw: a kind without an outcome, Nothing too, shows the player an empty toast.
void CheckSacrifices(ConfigTable& table, std::vector<std::string>& problems) {
    auto& sacrifices = static_cast<SacrificeConfig&>(table);
    RowChecks::CheckUniqueIds(sacrifices.BaseItemList, "BaseItemList", problems);
    // One flag per kind, indexed by the enum value; this needs the values to run from zero without
    // gaps.
    std::vector<bool> drawable(AllOf<SacrificeRewardType>().size(), false);
    drawable[static_cast<std::size_t>(SacrificeRewardType::Good)] = true;
    // Both places share one set of flags because the draw filters rows by kind and level, not by
    // place. With Temple rates Good 1 and Nothing 0 and a Secret rate Bad 2, rows are needed for
    // Good and Bad but not for Nothing.
    for (const auto* rates : {&sacrifices.TempleRewardRate, &sacrifices.SecretRewardRate})
        for (const auto& rate : *rates)
            if (rate.Rate > 0) drawable[static_cast<std::size_t>(rate.Type)] = true;
    for (SacrificeRewardType kind : AllOf<SacrificeRewardType>())
        if (drawable[static_cast<std::size_t>(kind)] && !HasOutcome(sacrifices, kind))
            problems.push_back("BaseItemList: no outcome of RewardType " + NameOf(kind));
}

// Every sect grade may open the cornucopia; a treasure whose grades are upside down is never drawn.
void CheckCornucopia(ConfigTable& table, std::vector<std::string>& problems) {
    auto& treasures = static_cast<CornucopiaConfig&>(table);
    for (std::size_t i = 0; i < treasures.BaseItemList.size(); ++i) {
        const auto& row = treasures.BaseItemList[i];
        if (row && row->MaxLv < row->MinLv)
            problems.push_back(At("BaseItemList", i) + ": MaxLv is below MinLv");
    }
    // Looks for holes between the ranges: if treasures cover the first two grades and the fourth
    // onward, the third is reported. An upside-down row covers no grade, so it cannot fill a hole.
    for (SectLv lv : AllOf<SectLv>()) {
        bool found = false;
        for (const auto& row : treasures.BaseItemList)
            found = found || (row && row->MinLv <= lv && lv <= row->MaxLv);
        if (!found) problems.push_back("BaseItemList: no treasure for SectLv " + NameOf(lv));
    }
}

// Serves both social tables, as their rows have the same type. The bounds count only where
// NeedFavor is set; other rows may hold any values there.
void CheckPhrases(const std::vector<std::shared_ptr<SocialDialogData>>& rows,
                  std::vector<std::string>& problems) {
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i] && rows[i]->NeedFavor && rows[i]->MaxValue < rows[i]->MinValue)
            problems.push_back(At("BaseItemList", i) + ": MaxValue is below MinValue");
}

// Every trade ends in success or failure, and the trader then says one of its remarks.
void CheckSocial(ConfigTable& table, std::vector<std::string>& problems) {
    auto& social = static_cast<SocialConfig&>(table);
    CheckPhrases(social.BaseItemList, problems);
    for (TransactionResultType result : AllOf<TransactionResultType>()) {
        bool found = false;
        // The result and the non-empty list must be found in the same entry; an entry without
        // words does not count, but a later one for the same result can make up for it.
        for (const auto& words : social.TransactionWords)
            found = found || (words.EndType == result && !words.Words.empty());
        if (!found) problems.push_back("TransactionWords: no remarks of EndType " + NameOf(result));
    }
}

void CheckGrave(ConfigTable& table, std::vector<std::string>& problems) {
    CheckPhrases(static_cast<SocialGraveConfig&>(table).BaseItemList, problems);
}

// Goods are chosen by position, and the trade draws one of the row's parts.
void CheckTransactionItems(ConfigTable& table, std::vector<std::string>& problems) {
    auto& goods = static_cast<TransactionItemConfig&>(table);
    // The loop below has nothing to visit in an empty table, so this case needs its own message.
    if (goods.BaseItemList.empty()) problems.push_back("BaseItemList: no goods at position 0");
    // A null row is reported here rather than skipped, because a choice by position can land on
    // it. The test also guards the else branch, which uses the row.
    for (std::size_t i = 0; i < goods.BaseItemList.size(); ++i)
        if (!goods.BaseItemList[i] || goods.BaseItemList[i]->Parts.empty())
            problems.push_back(At("BaseItemList", i) + ".Parts: no goods to offer");
        else
            // An offer is renewed as a herb, an elixir or equipment; any other type keeps the old offer.
            for (std::size_t p = 0; p < goods.BaseItemList[i]->Parts.size(); ++p) {
                // Each part is tested on its own, since the trade may draw any one of them.
                ItemType type = goods.BaseItemList[i]->Parts[p].TransactionItemType;
                if (type != ItemType::Herb && type != ItemType::Elixir && type != ItemType::Equip)
                    problems.push_back(At("BaseItemList", i) + ".Parts[" + std::to_string(p) +
                                       "].TransactionItemType: " + NameOf(type) + ", which renews no offer");
            }
}

}  // namespace

void RegisterOfferingTables(ConfigSchema& schema) {
    // Both offering tables get the same rules. Passing the loop's type to Refers ties the EnvId
    // values of each table to the row ids of EnvironmentConfig.
    for (ConfigType type : {ConfigType::SacrificeConfig, ConfigType::SectSacrificeConfig})
        schema.Table<SacrificeConfig>(type)
            .Refers(type, "BaseItemList[].SpeDatas[].EnvId", ConfigType::EnvironmentConfig,
                    "BaseItemList[].Id")
            .AddCheck(type, CheckSacrifices);
    schema.Table<CornucopiaConfig>(ConfigType::CornucopiaConfig)
        .AddCheck(ConfigType::CornucopiaConfig, CheckCornucopia);
    // Only the class is registered here; this table has no check of its own.
    schema.Table<SectFairylandConfig>(ConfigType::SectFairylandConfig);
    schema.Table<SocialConfig>(ConfigType::SocialConfig).AddCheck(ConfigType::SocialConfig, CheckSocial);
    schema.Table<SocialGraveConfig>(ConfigType::SocialGraveConfig)
        .AddCheck(ConfigType::SocialGraveConfig, CheckGrave);
    schema.Table<TransactionItemConfig>(ConfigType::TransactionItemConfig)
        .AddCheck(ConfigType::TransactionItemConfig, CheckTransactionItems);
}

}  // namespace Halvoran::Config
