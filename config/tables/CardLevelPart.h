#pragma once
// The cards of one school: the power range of each grade and the skills such cards can get.
#include <memory>
#include <vector>

#include "config/tables/CardEnums.h"
#include "config/tables/CardLevelItemData.h"
#include "config/tables/CardSkillItemData.h"

namespace Halvoran::Config {

class FieldVisitor;

struct CardLevelPart {
    CardType CurCardType = CardType::ShuXiu;
    std::vector<CardLevelItemData> CardLevelParts;
    std::vector<std::shared_ptr<CardSkillItemData>> SkillItemDatas;

    void Visit(FieldVisitor& v);
};

}  // namespace Halvoran::Config
