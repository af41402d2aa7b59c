#pragma once
// A template from which non-player characters are generated: grade, relationship to the player,
// role, level spread, sex and the stand point they lean to.
#include <cstdint>
#include <string>
#include <vector>

#include "config/model/ConfigEnums.h"
#include "config/tables/LvTemplateData.h"
#include "config/tables/RelationshipType.h"

namespace Halvoran::Config {

class FieldVisitor;

struct CharacterTemplateData {
    int32_t Id = 0;
    std::string Name;
    ItemQuality Quality = ItemQuality::White;
    RelationshipType Type = RelationshipType::None;
    RoleType Role = RoleType::Player;
    std::vector<LvTemplateData> LvDatas;
    SexType Sex = SexType::Rand;
    Config::StandPoint StandPoint = Config::StandPoint::Rand;

    void Visit(FieldVisitor& v);
};

}  // namespace Halvoran::Config
