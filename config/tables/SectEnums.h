/*
 * Declares each enumeration through one macro that takes its name and then its values, and pins
 * the last value of three of them at compile time.
 */
#pragma once
// The enumerations of the sect, sect facility and sect event tables.
#include "config/model/EnumNames.h"

namespace Halvoran::Config {

HALVORAN_CONFIG_ENUM(SectPosition, Waimen, NeiMen, QinChuan, Elder, SectLeader)
HALVORAN_CONFIG_ENUM(SectFacilityType, SectHall, SectMissionHall, SectTreasurePavilion, SectSecretArea)
HALVORAN_CONFIG_ENUM(GradeEffectType, AddMemberCount, CanExchangePrecious, AddSectMissionReserve,
                     SecretSpritePet)
HALVORAN_CONFIG_ENUM(SectFacilityLevel, Level_1, Level_2, Level_3, Level_4)
HALVORAN_CONFIG_ENUM(SectEventEffectType, ValueFixChanged, ValueChangedByTime)

static_assert(static_cast<int>(SectPosition::SectLeader) == 4);
// The fourth of four values is 3 only while counting starts at 0, so inserting one ahead of it
// stops the build.
static_assert(static_cast<int>(SectFacilityType::SectSecretArea) == 3);
static_assert(static_cast<int>(GradeEffectType::SecretSpritePet) == 3);

}  // namespace Halvoran::Config
