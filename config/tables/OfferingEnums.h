#pragma once
// The enumerations of the offering, sect fairyland, social and trade tables.
#include "config/model/EnumNames.h"

namespace Halvoran::Config {

HALVORAN_CONFIG_ENUM(SacrificeType, Temple, SecretArea)
HALVORAN_CONFIG_ENUM(SacrificeRewardType, Good, Bad, Nothing)
HALVORAN_CONFIG_ENUM(SacrificeSpeType, ChangeRandEnv, ChangeAimEnv)
HALVORAN_CONFIG_ENUM(SectFairylandType, Cushion, Statue, Cornucopia, Shtm)
// Faild is spelled so in the authored data.
HALVORAN_CONFIG_ENUM(TransactionResultType, Success, Faild)

static_assert(static_cast<int>(SacrificeRewardType::Nothing) == 2);
static_assert(static_cast<int>(SectFairylandType::Shtm) == 3);

}  // namespace Halvoran::Config
