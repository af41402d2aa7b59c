#pragma once
// The enumerations of the roam tables: the map, the kinds of buildings, options and their effects, the
// hawker's shops and the ends of a battle.
#include "config/model/EnumNames.h"
#include "config/tables/BattleEndType.h"

namespace Halvoran::Config {

HALVORAN_CONFIG_ENUM(RoamType, Normal, Apotheosis)
HALVORAN_CONFIG_ENUM(RoamBuildType, HeavenPool, Heritage, Scene, ApoBattle)
HALVORAN_CONFIG_ENUM(RoamEventOptionType, Confirm, Choose)
HALVORAN_CONFIG_ENUM(ConfirmButtonType, LeftBtn, RightBtn)
HALVORAN_CONFIG_ENUM(RoamOptionType, Dialog, Ticket, HawkerShop, GetReward, AddFriend, Fish, Battle,
                     MonsterBat, Inspiration, RoamDance, Event, ApoBattle, ApoReward)
HALVORAN_CONFIG_ENUM(HawkerShopType, CoinShop, FishCoinShp)

static_assert(static_cast<int>(RoamOptionType::ApoReward) == 12);

}  // namespace Halvoran::Config
