#include "config/tables/TalentTables.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <numeric>
#include <string>
#include <vector>

#include "config/model/ConfigSchema.h"
#include "config/model/EnumValues.h"
#include "config/model/RowChecks.h"
#include "config/tables/BowFragConfig.h"
#include "config/tables/GiftConfig.h"
#include "config/tables/NameConfig.h"
#include "config/tables/PayingRoleConfig.h"
#include "config/tables/RewardBoxConfig.h"
#include "config/tables/TalentConfig.h"

namespace Halvoran::Config {
namespace {

std::vector<int32_t> IdsFromTo(int32_t first, int32_t last) {
    std::vector<int32_t> ids(static_cast<std::size_t>(last - first + 1));
    std::iota(ids.begin(), ids.end(), first);
    return ids;
}

using EnumValues::NameOf;

using EnumValues::AllOf;

// Values in the form their readers take: the yearly lifetime change is -1, so a percentage of it rounds to
// a life that never ends or drains faster (lifetime is given in flat years); no rule reads an
// experience-limit buff; the shop discount is a percentage (90 for 10 % off); clicks per year are a count.
void CheckTalents(ConfigTable& table, std::vector<std::string>& problems) {
    auto& talents = static_cast<TalentConfig&>(table);
    RowChecks::CheckUniqueIds(talents.Talents, "Talents", problems);
    for (std::size_t i = 0; i < talents.Talents.size(); ++i) {
        const auto& talent = talents.Talents[i];
        if (!talent) continue;
        std::string at = "Talents[" + std::to_string(i) + "]";
        for (std::size_t b = 0; b < talent->TalentBuffs.size(); ++b) {
            const auto& buff = talent->TalentBuffs[b];
            std::string place = at + ".TalentBuffs[" + std::to_string(b) + "].Type";
            RowChecks::CheckFlatLifetime(buff, place, problems);
            if (buff.Type == AttributeType::ExpLimit) problems.push_back(place + ": no rule reads ExpLimit");
        }
        for (std::size_t r = 0; r < talent->SpecialRewards.size(); ++r) {
            const auto& special = talent->SpecialRewards[r];
            std::string place = at + ".SpecialRewards[" + std::to_string(r) + "]";
            if (special.SpecialType == SpecialRewardType::ShopDiscount && special.Value <= 1)
                problems.push_back(place +
                                   ".Value: the discount is a percentage of the price (90 is 10 % off)");
            if (special.SpecialType == SpecialRewardType::ClicksPerYear && special.Multiplicity < 1)
                problems.push_back(place + ".Multiplicity: a number of practice clicks a year");
        }
    }
}

// Boxes are drawn by level, so every level needs a box.
void CheckBoxes(ConfigTable& table, std::vector<std::string>& problems) {
    auto& boxes = static_cast<RewardBoxConfig&>(table);
    RowChecks::CheckUniqueIds(boxes.BaseItemList, "BaseItemList", problems);
    for (RewardBoxLv lv : AllOf<RewardBoxLv>()) {
        bool found = false;
        for (const auto& box : boxes.BaseItemList) found = found || (box && box->RewardBoxLv == lv);
        if (!found) problems.push_back("BaseItemList: no box of RewardBoxLv " + NameOf(lv));
    }
}

// Any quality of item can be given, so every quality needs a gift row.
void CheckGifts(ConfigTable& table, std::vector<std::string>& problems) {
    auto& gifts = static_cast<GiftConfig&>(table);
    for (ItemQuality quality : AllOf<ItemQuality>()) {
        bool found = false;
        for (const auto& gift : gifts.BaseItemList) found = found || (gift && gift->Quality == quality);
        if (!found) problems.push_back("BaseItemList: no gift of Quality " + NameOf(quality));
    }
}

// A herb or elixir of any quality may roll a fragment revealed by items.
void CheckBowFrags(ConfigTable& table, std::vector<std::string>& problems) {
    auto& frags = static_cast<BowFragConfig&>(table);
    RowChecks::CheckUniqueIds(frags.BaseItemList, "BaseItemList", problems);
    for (std::size_t i = 0; i < frags.BaseItemList.size(); ++i) {
        const auto& frag = frags.BaseItemList[i];
        if (!frag || (frag->EventType != BowFragEventTriggerType::ByHearb &&
                      frag->EventType != BowFragEventTriggerType::ByElixir))
            continue;
        for (ItemQuality quality : AllOf<ItemQuality>()) {
            bool found = false;
            for (const auto& entry : frag->ItemQualities) found = found || entry.Quality == quality;
            if (!found)
                problems.push_back("BaseItemList[" + std::to_string(i) +
                                   "].ItemQualities: no entry of Quality " + NameOf(quality));
        }
    }
}

// The creation screen shows a special role's talents as they stand, so each role names its full set once.
void CheckPayingRoles(ConfigTable& table, std::vector<std::string>& problems) {
    auto& roles = static_cast<PayingRoleConfig&>(table);
    for (std::size_t i = 0; i < roles.BaseItemList.size(); ++i) {
        if (!roles.BaseItemList[i]) continue;
        std::vector<int32_t> talents = roles.BaseItemList[i]->Talents;
        const std::string at = "BaseItemList[" + std::to_string(i) + "].Talents";
        if (talents.size() != PayingRoleData::kFixedTalentCount)
            problems.push_back(at + ": " + std::to_string(talents.size()) + " talents where a role has " +
                               std::to_string(PayingRoleData::kFixedTalentCount));
        std::sort(talents.begin(), talents.end());
        if (std::adjacent_find(talents.begin(), talents.end()) != talents.end())
            problems.push_back(at + ": a talent is named twice");
    }
}

}  // namespace

void RegisterTalentTables(ConfigSchema& schema) {
    // The developer talent cycle steps through talents 1 to 74; 58 and 60 give fish, 62 copies a talent.
    schema.Table<TalentConfig>(ConfigType::TalentConfig)
        .RequireKeys(ConfigType::TalentConfig, "Talents[].Id", IdsFromTo(1, 74))
        .Refers(ConfigType::TalentConfig, "InfOtherTalents[]", ConfigType::TalentConfig, "Talents[].Id")
        .Refers(ConfigType::TalentConfig, "Talents[].EnvironmentLimit[]", ConfigType::EnvironmentConfig,
                "BaseItemList[].Id")
        .AddCheck(ConfigType::TalentConfig, CheckTalents);
    schema.Table<RewardBoxConfig>(ConfigType::RewardBoxConfig)
        .AddCheck(ConfigType::RewardBoxConfig, CheckBoxes);
    schema.Table<NameConfig>(ConfigType::NameConfig);
    schema.Table<GiftConfig>(ConfigType::GiftConfig).AddCheck(ConfigType::GiftConfig, CheckGifts);
    // The seven fragments 0 to 6, each raised by its own game action.
    schema.Table<BowFragConfig>(ConfigType::BowFragConfig)
        .RequireKeys(ConfigType::BowFragConfig, "BaseItemList[].Id", IdsFromTo(0, 6))
        .AddCheck(ConfigType::BowFragConfig, CheckBowFrags);
    // The special roles (a growth table) name their talents; checked where both groups are loaded.
    schema.AddCheck(ConfigType::PayingRoleConfig, CheckPayingRoles);
}

}  // namespace Halvoran::Config
