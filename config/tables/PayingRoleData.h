#pragma once
// A special role: a fixed portrait for one sex, the talents a character of it starts with and its
// story event graph. (RoleNum, RoleSex) identifies a row.
#include <cstdint>
#include <string>
#include <vector>

#include "config/model/ConfigEnums.h"
#include "config/model/ItemData.h"

namespace Halvoran::Config {

class PayingRoleData : public ItemData {
public:
    int32_t RoleNum = 0;
    SexType RoleSex = SexType::Female;
    std::vector<int32_t> Talents;
    std::string StoryEventGuid;

    void Visit(FieldVisitor& v) override;
};

}  // namespace Halvoran::Config
