#pragma once
// The kind of an art attribute: battle, practice or earnings.
#include "config/model/EnumNames.h"

namespace Halvoran::Config {

HALVORAN_CONFIG_ENUM(AffixType, Battle, Practice, Earnings)

}  // namespace Halvoran::Config
