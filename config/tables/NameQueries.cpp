// The random-name queries of ConfigDataMgr.
#include <string>

#include "config/model/ConfigDataMgr.h"
#include "config/model/ConfigQuery.h"
#include "config/tables/NameConfig.h"

namespace Halvoran {
namespace {

// A null pick becomes an empty string. The text is copied out, so the result does not depend on
// the table staying alive.
std::string PickFrom(std::vector<std::string>& pool) {
    std::string* picked = Config::ConfigQuery::UniformPick(pool);
    return picked ? *picked : std::string();
}

}  // namespace

std::shared_ptr<Config::NameConfig> ConfigDataMgr::GetNameConfig() {
    return GetConfig<Config::NameConfig>();
}

std::string ConfigDataMgr::GetRandFirstName() {
    return PickFrom(RequireConfig<Config::NameConfig>()->FirstName);
}

std::string ConfigDataMgr::GetRandLastName() {
    return PickFrom(RequireConfig<Config::NameConfig>()->LastName);
}

std::string ConfigDataMgr::GetRandName() {
    // One table pointer serves both picks, so the halves come from the same table. They are joined
    // without a separator: "Li" and "Wei" give "LiWei".
    auto table = RequireConfig<Config::NameConfig>();
    return PickFrom(table->LastName) + PickFrom(table->FirstName);
}

}  // namespace Halvoran
