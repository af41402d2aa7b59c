#pragma once
// A lasting effect of a talent: a buff with nothing of its own, kept apart so that talent buffs can be
// told from other buffs.
#include "config/model/BuffData.h"

namespace Halvoran::Config {

struct TalentBuffData : BuffData {};

}  // namespace Halvoran::Config
