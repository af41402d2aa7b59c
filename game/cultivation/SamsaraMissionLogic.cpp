/*
 * Builds a mission's needs from its config row and puts questions to them: the first need alone
 * decides the lowest condition, while the reward walk visits every need that is not null.
 */
#include "game/cultivation/SamsaraMissionLogic.h"

#include "config/tables/SamsaraMissionData.h"
#include "game/cultivation/SamsaraMissionNeedLogic.h"

namespace Halvoran {

void SamsaraMissionLogic::Init(const Config::SamsaraMissionData& data) {
    name = data.Name;
    // Needs are appended in row order, which makes the first row the lowest condition.
    for (const Config::SamsaraMissionNeed& row : data.Needs) {
        auto need = std::make_shared<SamsaraMissionNeedLogic>();
        need->Init(row);
        needLogics.push_back(std::move(need));
    }
}

bool SamsaraMissionLogic::JudgeMeetLowestCondition() const {
    return !needLogics.empty() && needLogics.front() && needLogics.front()->JudgeMeetCondition();
}

void SamsaraMissionLogic::GetHighestReward() const {
    for (const auto& need : needLogics)
        if (need) need->GetHighestReward();
}

}  // namespace Halvoran
