#pragma once
// The odds of the card grades in one pack.
#include <vector>

#include "config/tables/CardEnums.h"
#include "config/tables/CardPackItemPowerPart.h"

namespace Halvoran::Config {

class FieldVisitor;

struct CardPackPowerPart {
    CardPackType PackType = CardPackType::Default;
    std::vector<CardPackItemPowerPart> CardPackPowerParts;

    void Visit(FieldVisitor& v);
};

}  // namespace Halvoran::Config
