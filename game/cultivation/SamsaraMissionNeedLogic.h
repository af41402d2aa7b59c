#pragma once
// One need of a samsara mission: a list of steps of one kind, of which only the kind's list is judged.
#include <memory>
#include <vector>

#include "config/tables/SamsaraEnums.h"

namespace Halvoran::Config {
struct SamsaraMissionNeed;
}

namespace Halvoran {

class SamsaraEleNeedLogic;
class SamsaraLvNeedLogic;
class SamsaraXinfaNeedLogic;

class SamsaraMissionNeedLogic {
public:
    Config::MissionNeedType NeedType() const { return needType; }
    void SetNeedType(Config::MissionNeedType v) { needType = v; }
    std::vector<std::shared_ptr<SamsaraLvNeedLogic>>& LvNeeds() { return lvNeeds; }
    std::vector<std::shared_ptr<SamsaraEleNeedLogic>>& EleNeeds() { return eleNeeds; }
    std::vector<std::shared_ptr<SamsaraXinfaNeedLogic>>& XinfaNeeds() { return xinfaNeeds; }

    void Init(const Config::SamsaraMissionNeed& data);
    // True once one step of the kind's list is met.
    bool JudgeMeetCondition() const;
    // Walks the kind's steps while they are met; the step reached is not kept.
    void GetHighestReward() const;

private:
    Config::MissionNeedType needType = Config::MissionNeedType::HighLv;
    std::vector<std::shared_ptr<SamsaraLvNeedLogic>> lvNeeds;
    std::vector<std::shared_ptr<SamsaraEleNeedLogic>> eleNeeds;
    std::vector<std::shared_ptr<SamsaraXinfaNeedLogic>> xinfaNeeds;
};

}  // namespace Halvoran
