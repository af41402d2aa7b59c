// The reward-box queries of ConfigDataMgr.
#include <string>

#include "config/model/ConfigDataMgr.h"
#include "config/model/ConfigQuery.h"
#include "config/tables/RewardBoxConfig.h"
#include "framework/core/CoreMain.h"
#include "framework/localization/LocalizationComponent.h"

namespace Halvoran {
namespace {

using Config::ConfigQuery;
using Config::RewardBoxConfig;
using Config::RewardBoxData;
using Config::RewardBoxLv;

// Text key for the name shown when no box has the asked level.
constexpr const char* kNoBoxNameKey = "[ConfigDataMgr.1df12d41b67e2250e23965a0b188d0e0]";

}  // namespace

std::shared_ptr<RewardBoxConfig> ConfigDataMgr::GetRewardBoxConfig() {
    return GetConfig<RewardBoxConfig>();
}

// Several boxes may share a level, so one is picked from all that match. With hasDDBox set, Bet
// boxes are left out: asking for Bet then leaves no candidates, while other levels are unaffected.
std::shared_ptr<RewardBoxData> ConfigDataMgr::GetRewardBoxDataByLv(RewardBoxLv lv, bool hasDDBox) {
    auto table = RequireConfig<RewardBoxConfig>();
    // A player holds at most one Bet box at a time.
    auto boxes = ConfigQuery::Filter(table->BaseItemList, [lv, hasDDBox](const RewardBoxData& box) {
        return box.RewardBoxLv == lv && !(hasDDBox && box.RewardBoxLv == RewardBoxLv::Bet);
    });
    return ConfigQuery::UniformPick(boxes);
}

std::shared_ptr<RewardBoxData> ConfigDataMgr::GetRewardBoxDataById(int id) {
    auto table = RequireConfig<RewardBoxConfig>();
    return ConfigQuery::ById(table->BaseItemList, id);
}

// Uses the first box of the level in table order, so boxes sharing a level all go by that one's
// name here.
std::string ConfigDataMgr::GetBoxNameByBoxLv(RewardBoxLv lv) {
    auto table = RequireConfig<RewardBoxConfig>();
    auto box =
        ConfigQuery::First(table->BaseItemList, [lv](const RewardBoxData& b) { return b.RewardBoxLv == lv; });
    if (box) return box->Name;
    using Corvane::Framework::Runtime::CoreMain;
    // Loc can be null; the bare key with a marker in front is then returned, so the caller still
    // gets a visible text.
    return CoreMain::Loc ? CoreMain::Loc->GS(kNoBoxNameKey) : std::string("<NoKey>") + kNoBoxNameKey;
}

}  // namespace Halvoran
