#pragma once
// The texts written about a death: a plain description, one chosen by the dead partner's
// favorability (MinFavorability < f <= MaxFavorability), and one of a death by revenge.
#include <string>

#include "config/tables/EventEnums.h"

namespace Halvoran::Config {

class FieldVisitor;

struct DeathDes {
    std::string textDes;
    void Visit(FieldVisitor& v);
};

struct DeathOptionItemData {
    float MinFavorability = 0;
    float MaxFavorability = 0;
    std::string textDes;
    void Visit(FieldVisitor& v);
};

struct RevengeDeathDes {
    RevengeRelationShip RelationShip = RevengeRelationShip::Relative;
    std::string DeathDes;
    void Visit(FieldVisitor& v);
};

}  // namespace Halvoran::Config
