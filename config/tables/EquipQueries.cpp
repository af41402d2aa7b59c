// The equipment queries of ConfigDataMgr.
#include <algorithm>
#include <string>
#include <vector>

#include "config/model/ConfigDataMgr.h"
#include "config/model/ConfigQuery.h"
#include "config/model/IConfigQueryContext.h"
#include "config/model/RandomHelp.h"
#include "config/tables/EquipConfig.h"

namespace Halvoran {
namespace {

using Config::ConfigQuery;
using Config::EquipConfig;
using Config::EquipItemData;
using Config::EquipTag;
using Config::ItemQuality;

// A limited piece passes only once the account has unlocked its id.
bool PassesUnlock(const EquipItemData& equip) {
    // Returning early means the query context is needed only when a limited piece is judged.
    if (!equip.IsLimited()) return true;
    const auto& unlocked = Config::IConfigQueryContext::Require().UnlockEquip();
    return std::find(unlocked.begin(), unlocked.end(), equip.Id) != unlocked.end();
}

// Limited pieces 50 to 68 stay out of the ordinary draws even once unlocked.
bool PassesStrictUnlock(const EquipItemData& equip) {
    // Both ends are included: limited pieces 50 and 68 are refused outright, while a limited 49 or
    // 69 goes on to the unlock test. An unlimited piece with an id in the range is not affected.
    if (equip.IsLimited() && equip.Id >= 50 && equip.Id <= 68) return false;
    return PassesUnlock(equip);
}

// One common tag is enough. An untagged piece shares nothing and gives false, which is why callers
// that want normal pieces test IsNormal as well.
bool SharesTag(const EquipItemData& equip, const std::vector<EquipTag>& tags) {
    return std::any_of(equip.Tags.begin(), equip.Tags.end(),
                       [&](EquipTag t) { return std::find(tags.begin(), tags.end(), t) != tags.end(); });
}

// The common path of most draws: filter the table with the caller's rule, then pick uniformly
// among the rows kept. A missing table gives null.
template <typename Keep>
std::shared_ptr<EquipItemData> Pick(Keep&& keep) {
    auto table = ConfigDataMgr::GetConfig<EquipConfig>();
    if (!table) return nullptr;
    auto candidates = ConfigQuery::Filter(table->EquipItamDatas, keep);
    return ConfigQuery::UniformPick(candidates);
}

}  // namespace

std::shared_ptr<EquipConfig> ConfigDataMgr::GetEquipConfig() {
    return GetConfig<EquipConfig>();
}

// No unlock test applies here, so a limited piece is found by its id even while the account has it
// locked.
std::shared_ptr<EquipItemData> ConfigDataMgr::GetEquipDataById(int id) {
    auto table = GetConfig<EquipConfig>();
    if (!table) return nullptr;
    return ConfigQuery::ById(table->EquipItamDatas, id);
}

std::vector<std::string> ConfigDataMgr::GetAllNormalEquipNames() {
    std::vector<std::string> names;
    auto table = GetConfig<EquipConfig>();
    // A missing table gives an empty list; otherwise the names come in table order.
    if (!table) return names;
    for (const auto& equip : table->EquipItamDatas)
        if (equip) names.push_back(equip->Name);
    return names;
}

std::shared_ptr<EquipItemData> ConfigDataMgr::GetRandEquipData() {
    return Pick([](const EquipItemData& e) { return e.IsNormal() && PassesStrictUnlock(e); });
}

std::shared_ptr<EquipItemData> ConfigDataMgr::GetRandEquipData(const std::vector<EquipTag>* tags) {
    // Null or empty tags give no piece at all; there is no fallback to the normal draw above.
    if (!tags || tags->empty()) return nullptr;
    return Pick([&](const EquipItemData& e) {
        // Normal pieces and pieces with a wanted tag share one pool, so each has the same chance.
        return (e.IsNormal() || SharesTag(e, *tags)) && PassesStrictUnlock(e);
    });
}

std::shared_ptr<EquipItemData> ConfigDataMgr::GetRandEquipWithTagsData(const std::vector<EquipTag>* tags,
                                                                       bool includeNormalEquip,
                                                                       ItemQuality q) {
    // Null and empty tag lists count as the same case.
    bool anyTag = tags && !tags->empty();
    return Pick([&](const EquipItemData& e) {
        // Quality and unlock state are tested before the tags, so they bind whichever tag rule
        // applies.
        if (e.EquipQuality != q || !PassesStrictUnlock(e)) return false;
        // With no tags wanted only untagged pieces qualify, and includeNormalEquip is not
        // consulted.
        if (!anyTag) return e.IsNormal();
        if (includeNormalEquip) return SharesTag(e, *tags);
        return e.IsNormal() || SharesTag(e, *tags);
    });
}

// Applies the plain unlock test and no tag test, so it draws from a wider pool: an unlocked
// limited piece 55 of this quality can come up here, though GetRandEquipData would refuse it.
std::shared_ptr<EquipItemData> ConfigDataMgr::GetRandEquipDataByQua(ItemQuality qua) {
    return Pick([qua](const EquipItemData& e) { return e.EquipQuality == qua && PassesUnlock(e); });
}

std::shared_ptr<EquipItemData> ConfigDataMgr::GetRandEquipByQuaAndTag(const std::vector<EquipTag>* tags,
                                                                      ItemQuality q) {
    auto table = GetConfig<EquipConfig>();
    if (!table) return nullptr;
    std::vector<std::shared_ptr<EquipItemData>> candidates;
    for (const auto& e : table->EquipItamDatas) {
        // Null rows are dropped first, because the tests after that read through the pointer.
        if (!e || e->EquipQuality != q || !PassesStrictUnlock(*e)) continue;
        // Null tags are allowed and leave only the normal pieces; otherwise tagged pieces with a
        // match join them.
        if (e->IsNormal() || (tags && SharesTag(*e, *tags))) candidates.push_back(e);
    }
    // The pick goes through RandomHelp here, not through ConfigQuery::UniformPick as in the other
    // draws.
    return Config::RandomHelp::GetRandData(candidates);
}

}  // namespace Halvoran
