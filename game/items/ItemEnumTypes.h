#pragma once
// Game-layer enumerations that ItemEnum names; those a table reads are the table's own. Members count from 0
// in the order written, so the saved and configured numbers stay those of the authored data.
#include "config/model/EnumNames.h"
#include "config/tables/CardEnums.h"
#include "config/tables/SectEnums.h"
#include "config/tables/ShopEnums.h"

namespace Halvoran {

// Table enumerations the game layer names without the namespace.
using Config::BFLevelType;
using Config::CardLevel;
using Config::CardType;
using Config::SectFacilityType;
using Config::SectPosition;
using Config::ShopItemQuality;

HALVORAN_CONFIG_ENUM(DanceType, Up, Left, Down, Right)
// RoamPartner and TransactionPartner are the two choosing modes of the social list, not kinds.
HALVORAN_CONFIG_ENUM(RelationshipGroup, Relative, Friend, Parents, Partner, Enemy, RoamPartner,
                     TransactionPartner)
HALVORAN_CONFIG_ENUM(PetLv, Person, Earth, Sky, LessSacred)
HALVORAN_CONFIG_ENUM(SectDonateType, Coin, Qi, Renown)
HALVORAN_CONFIG_ENUM(CardSortType, Rarity, Power)

static_assert(static_cast<int>(SectPosition::SectLeader) == 4);
static_assert(static_cast<int>(RelationshipGroup::TransactionPartner) == 6);
static_assert(static_cast<int>(CardType::None) == 3);
static_assert(static_cast<int>(BFLevelType::SBBattle) == 3);

}  // namespace Halvoran
