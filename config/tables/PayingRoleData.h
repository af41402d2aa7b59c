#pragma once
// A special role: a fixed portrait for one sex, the talents a character of it starts with and its
// story event graph. (RoleNum, RoleSex) identifies a row.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "config/model/ConfigEnums.h"
#include "config/model/ItemData.h"

namespace Halvoran::Config {

class PayingRoleData : public ItemData {
public:
    // A character of the role starts with exactly this many talents.
    static constexpr std::size_t kFixedTalentCount = 4;

    int32_t RoleNum = 0;
    SexType RoleSex = SexType::Female;
    std::vector<int32_t> Talents;
    std::string StoryEventGuid;

    void Visit(FieldVisitor& v) override;
};

}  // namespace Halvoran::Config
