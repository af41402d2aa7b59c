#pragma once
// One card template: an authored card of the card table, or a card the card makers build for a
// character. Its first skill is the card's skill.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "config/model/ItemData.h"
#include "config/tables/CardEnums.h"
#include "config/tables/CardSkillItemData.h"
#include "config/tables/PowerValuePart.h"

namespace Halvoran::Config {

struct CardItemData : ItemData {
    std::string ImgRolePath;
    bool IsRoleLimit = false;
    CardType Type = CardType::ShuXiu;
    CardLevel Level = CardLevel::Fan;
    int32_t CardCloudLv = 0;
    int32_t CardHighLv = 0;
    PowerValuePart PowerValue;
    int32_t TagId = 0;
    std::vector<std::shared_ptr<CardSkillItemData>> CardSkillDatas;
    std::string RoleImagePath;

    void Visit(FieldVisitor& v) override;
};

}  // namespace Halvoran::Config
