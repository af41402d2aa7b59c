/*
 * Turns one config row into three lists of steps and judges the list that the need type selects.
 * Init fills all three lists whatever the type, so SetNeedType can switch between them without a
 * rebuild. The two templates ask nothing of a step but a null test and JudgeMeetConditions, so the
 * step classes need no common base.
 */
#include "game/cultivation/SamsaraMissionNeedLogic.h"

#include "config/tables/SamsaraMissionNeed.h"
#include "game/cultivation/SamsaraEleNeedLogic.h"
#include "game/cultivation/SamsaraLvNeedLogic.h"
#include "game/cultivation/SamsaraXinfaNeedLogic.h"

namespace Halvoran {

namespace {

// Stops at the first step that is met; null steps are passed over and an empty list gives false.
template <typename List>
bool AnyMet(const List& steps) {
    for (const auto& step : steps)
        if (step && step->JudgeMeetConditions()) return true;
    return false;
}

// The number of steps met before the first unmet one.
template <typename List>
std::size_t MetPrefix(const List& steps) {
    // Steps that are met, met, unmet, met give 2: the walk ends at the third and does not see the
    // fourth. A null step ends it as well.
    std::size_t n = 0;
    while (n < steps.size() && steps[n] && steps[n]->JudgeMeetConditions()) ++n;
    return n;
}

}  // namespace

void SamsaraMissionNeedLogic::Init(const Config::SamsaraMissionNeed& data) {
    needType = data.NeedType;
    for (const Config::SamsaraEleNeed& row : data.EleNeeds) {
        auto step = std::make_shared<SamsaraEleNeedLogic>();
        step->Init(row);
        eleNeeds.push_back(std::move(step));
    }
    for (const Config::SamsaraLvNeed& row : data.LvNeeds) {
        auto step = std::make_shared<SamsaraLvNeedLogic>();
        step->Init(row);
        lvNeeds.push_back(std::move(step));
    }
    for (const Config::SamsaraXinfaNeed& row : data.XinfaNeed) {
        auto step = std::make_shared<SamsaraXinfaNeedLogic>();
        step->Init(row);
        xinfaNeeds.push_back(std::move(step));
    }
}

bool SamsaraMissionNeedLogic::JudgeMeetCondition() const {
    switch (needType) {
        case Config::MissionNeedType::HighLv:
            return AnyMet(lvNeeds);
        case Config::MissionNeedType::Element:
            return AnyMet(eleNeeds);
        case Config::MissionNeedType::XinfaMaster:
            return AnyMet(xinfaNeeds);
        // A type without a list of its own is never met.
        default:
            return false;
    }
}

void SamsaraMissionNeedLogic::GetHighestReward() const {
    switch (needType) {
        case Config::MissionNeedType::HighLv:
            MetPrefix(lvNeeds);
            break;
        case Config::MissionNeedType::Element:
            MetPrefix(eleNeeds);
            break;
        case Config::MissionNeedType::XinfaMaster:
            MetPrefix(xinfaNeeds);
            break;
        default:
            break;
    }
}

}  // namespace Halvoran
