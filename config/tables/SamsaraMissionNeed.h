#pragma once
// One need of a samsara mission; only the list of its NeedType is judged.
#include <vector>

#include "config/tables/SamsaraEleNeed.h"
#include "config/tables/SamsaraEnums.h"
#include "config/tables/SamsaraLvNeed.h"
#include "config/tables/SamsaraXinfaNeed.h"

namespace Halvoran::Config {

class FieldVisitor;

struct SamsaraMissionNeed {
    MissionNeedType NeedType = MissionNeedType::HighLv;
    std::vector<SamsaraLvNeed> LvNeeds;
    std::vector<SamsaraEleNeed> EleNeeds;
    std::vector<SamsaraXinfaNeed> XinfaNeed;

    void Visit(FieldVisitor& v);
};

}  // namespace Halvoran::Config
