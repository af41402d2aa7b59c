// The bow-fragment queries of ConfigDataMgr.
#include <algorithm>
#include <string>

#include "config/model/ConfigDataMgr.h"
#include "config/model/ConfigQuery.h"
#include "config/model/IConfigQueryContext.h"
#include "config/tables/BowFragConfig.h"

namespace Halvoran {

using Config::BowFragData;

std::shared_ptr<Config::BowFragConfig> ConfigDataMgr::GetBowFragConfig() {
    return GetConfig<Config::BowFragConfig>();
}

// An id without a fragment is an error here, not a null result, and the message names the id.
std::shared_ptr<BowFragData> ConfigDataMgr::GetBowFragDataByFragID(int id) {
    auto table = RequireConfig<Config::BowFragConfig>();
    return Config::ConfigQuery::FirstOrFail(
        table->BaseItemList, [id](const BowFragData& f) { return f.Id == id; },
        "BowFragConfig has no fragment " + std::to_string(id));
}

// Filters out the owned fragments first, so one roll is enough: with fragments 1 to 4 and 1 and 3
// owned, the pick is between 2 and 4.
std::shared_ptr<BowFragData> ConfigDataMgr::GetRandomFragDataPlayerNotGot() {
    auto table = RequireConfig<Config::BowFragConfig>();
    const std::vector<int32_t>& got = Config::IConfigQueryContext::Require().GotBowFragIDList();
    auto missing = Config::ConfigQuery::Filter(table->BaseItemList, [&got](const BowFragData& f) {
        return std::find(got.begin(), got.end(), f.Id) == got.end();
    });
    // The list is empty once the player owns every fragment, so this uses the pick that takes no
    // failure message.
    return Config::ConfigQuery::UniformPick(missing);
}

}  // namespace Halvoran
