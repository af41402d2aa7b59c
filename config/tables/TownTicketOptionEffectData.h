#pragma once
// A roam effect: a ticket bought at a price.
#include <cstdint>

#include "config/tables/OptionEffectData.h"

namespace Halvoran::Config {

class FieldVisitor;

struct TownTicketOptionEffectData : OptionEffectData {
    int32_t Cost = 0;

    void Visit(FieldVisitor& v) override;
};

}  // namespace Halvoran::Config
