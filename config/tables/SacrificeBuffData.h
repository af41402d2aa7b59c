#pragma once
// A buff given by an offering or a cornucopia treasure: a buff with nothing of its own.
#include "config/model/BuffData.h"

namespace Halvoran::Config {

struct SacrificeBuffData : BuffData {};

}  // namespace Halvoran::Config
