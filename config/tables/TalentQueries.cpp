// The talent queries of ConfigDataMgr.
#include <algorithm>
#include <string>
#include <vector>

#include "config/model/ConfigDataMgr.h"
#include "config/model/ConfigQuery.h"
#include "config/model/ConfigQueryError.h"
#include "config/model/IConfigQueryContext.h"
#include "config/tables/ITalentCharacter.h"
#include "config/tables/TalentConfig.h"
#include "framework/core/CoreMain.h"
#include "framework/localization/LocalizationComponent.h"

namespace Halvoran {
namespace {

using Config::ConfigQuery;
using Config::ItemQuality;
using Config::TalentConfig;
using Config::TalentItemData;
using TalentList = std::vector<std::shared_ptr<TalentItemData>>;

constexpr const char* kNoTalentKey = "[ConfigDataMgr.64629ecbd8d727045d98e2bb88e600fa]";

// Linear search; an empty list contains nothing, so an empty list of owned ids excludes no talent.
bool Contains(const std::vector<int>& ids, int id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// A limited talent passes only once the account has unlocked its id.
bool PassesUnlock(const TalentItemData& talent) {
    // The query context is asked for only when a limited talent is tested.
    if (!talent.IsLimited()) return true;
    return Contains(Config::IConfigQueryContext::Require().UnlockTalent(), talent.Id);
}

// A uniform pick among the talents of quality `qua` that pass the unlock filter and `keep`.
template <typename Keep>
std::shared_ptr<TalentItemData> PickOfQuality(TalentConfig& table, ItemQuality qua, Keep&& keep) {
    // The unlock test comes last, so the account's list is fetched only for talents that already
    // match the quality and satisfy `keep`.
    auto candidates = ConfigQuery::Filter(table.Talents, [&](const TalentItemData& t) {
        return t.Quality == qua && keep(t) && PassesUnlock(t);
    });
    return ConfigQuery::UniformPick(candidates);
}

// Up to `count` passes, each with the quality `quality()` gives; a pass without candidates adds nothing.
template <typename Quality, typename Keep>
TalentList DrawDistinct(TalentConfig& table, int count, Quality&& quality, Keep&& keep) {
    TalentList drawn;
    // An empty table ends the draw before any quality is rolled.
    if (table.Talents.empty()) return drawn;
    std::vector<int> drawnIds;
    for (int i = 0; i < count; ++i) {
        // Asked for anew on each pass, whatever was drawn before. A pass is not repeated when its
        // quality has run out: a count of 5 with three eligible talents of one fixed quality gives
        // three.
        ItemQuality qua = quality();
        // The filter sees drawnIds as it grows, which keeps an id from being drawn twice.
        auto picked = PickOfQuality(
            table, qua, [&](const TalentItemData& t) { return !Contains(drawnIds, t.Id) && keep(t); });
        if (!picked) continue;
        // The id has to be read before the move below empties `picked`.
        drawnIds.push_back(picked->Id);
        drawn.push_back(std::move(picked));
    }
    return drawn;
}

std::string NoTalentLine(int id) {
    using Corvane::Framework::Runtime::CoreMain;
    // Without a localization component the line is the raw key behind a marker, and the id is left
    // out.
    if (!CoreMain::Loc) return std::string("<NoKey>") + kNoTalentKey;
    return CoreMain::Loc->GS(kNoTalentKey, {id});
}

}  // namespace

std::shared_ptr<TalentConfig> ConfigDataMgr::GetTalentConfig() {
    return GetConfig<TalentConfig>();
}

std::shared_ptr<TalentItemData> ConfigDataMgr::GetTalentById(int id) {
    auto table = RequireConfig<TalentConfig>();
    // The message is passed as a callable, so its text need not be built when the talent is found.
    return ConfigQuery::FirstOrRedLine(
        table->Talents, [id](const TalentItemData& t) { return t.Id == id; },
        [id] { return NoTalentLine(id); });
}

ItemQuality ConfigDataMgr::GetRandTalentQuality(float add) {
    auto table = RequireConfig<TalentConfig>();
    if (table->Rates.empty()) return ItemQuality::White;
    // The bonus shifts the odds between qualities: rates 10 and 1 with AddRate 0 and 2 weigh 10
    // and 1 at bonus 0, but 10 and 11 at bonus 5.
    auto* rate = ConfigQuery::WeightedPick(
        table->Rates, [add](const Config::TalentQuaRate& r) { return r.WeightFor(add); });
    return rate->Quality;
}

TalentList ConfigDataMgr::GetRandTalent(int count, const Config::ITalentCharacter* c) {
    auto table = RequireConfig<TalentConfig>();
    // Tested before the character, so a null character throws only when there are talents to draw.
    if (table->Talents.empty()) return {};
    if (!c) throw Config::ConfigQueryError("GetRandTalent: no character to draw talents for");
    auto add = static_cast<float>(c->CloudLv());
    return DrawDistinct(
        *table, count, [add] { return GetRandTalentQuality(add); },
        [](const TalentItemData&) { return true; });
}

TalentList ConfigDataMgr::GetRandTalent(int count, ItemQuality qua, int gotId) {
    auto table = RequireConfig<TalentConfig>();
    // Every pass uses the same quality; gotId is excluded on top of the ids already drawn, and an
    // id that matches no talent excludes nothing.
    return DrawDistinct(
        *table, count, [qua] { return qua; }, [gotId](const TalentItemData& t) { return t.Id != gotId; });
}

std::shared_ptr<TalentItemData> ConfigDataMgr::GetRandTalent(const std::vector<int>& gots) {
    auto table = RequireConfig<TalentConfig>();
    // A bonus of 0 leaves the plain rates as weights. The quality is rolled once, and no other is
    // tried if its talents are all owned or locked.
    ItemQuality qua = GetRandTalentQuality(0);
    return PickOfQuality(*table, qua, [&](const TalentItemData& t) { return !Contains(gots, t.Id); });
}

std::shared_ptr<TalentItemData> ConfigDataMgr::GetRandTalent(const std::vector<int>& gots, ItemQuality qua) {
    auto table = RequireConfig<TalentConfig>();
    return PickOfQuality(*table, qua, [&](const TalentItemData& t) { return !Contains(gots, t.Id); });
}

bool ConfigDataMgr::JudgeInfOtherTalentQua(int id) {
    auto table = RequireConfig<TalentConfig>();
    // The table's list decides this, not the IsInfOtherTalentQua flag on the talent's own row.
    return Contains(table->InfOtherTalents, id);
}

std::shared_ptr<TalentItemData> ConfigDataMgr::GetRandTalentWithoutInf(std::vector<int>& got) {
    auto table = RequireConfig<TalentConfig>();
    // Extends the caller's own list, which keeps the added ids after the call: [7] with
    // InfOtherTalents [3, 9] becomes [7, 3, 9].
    got.insert(got.end(), table->InfOtherTalents.begin(), table->InfOtherTalents.end());
    return GetRandTalent(got);
}

}  // namespace Halvoran
