#pragma once
// What a dragon-boat festival mission counts. The mission table names its goals by the account
// counter they follow; each counter has one festival kind, in the same order.
#include "config/model/EnumNames.h"
#include "config/tables/AchieveType.h"

namespace Halvoran {

HALVORAN_CONFIG_ENUM(FesDBMissionType, ClickTime, OpenBoxCount, GetEquipCount, GetCoinCount, TotalLife,
                     HarvestHerbCount, ElixirTime, RefreshFaceTime, RoamExploreBuildCount, GetFishCount,
                     GetXianQuaFishCount, SectDonationValue, ShoppingCost)

static_assert(static_cast<int>(FesDBMissionType::ShoppingCost) == 12);

constexpr FesDBMissionType FesDBMissionTypeOf(Config::AchieveType type) {
    return static_cast<FesDBMissionType>(static_cast<int>(type));
}

}  // namespace Halvoran
