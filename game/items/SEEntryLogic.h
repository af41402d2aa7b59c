#pragma once
// The condition of one super entry and its counters: it counts one kind of progress of the player and
// turns every full threshold into a payout waiting to be granted. Saved with its super equipment, so the
// counters carry over between lives.
#include <cstdint>

#include "config/tables/EquipEnums.h"

namespace engine::save {
class Archive;
}
namespace Halvoran::Config {
struct SEEntryCondition;
}

namespace Halvoran {

using Config::SEEntryConditionType;

class SEEntryLogic {
public:
    SEEntryLogic() = default;

    SEEntryConditionType ConditionType() const { return conditionType; }
    void SetConditionType(SEEntryConditionType v) { conditionType = v; }
    int32_t ClickCount() const { return clickCount; }
    void SetClickCount(int32_t v) { clickCount = v; }
    double DurationYears() const { return durationYears; }
    void SetDurationYears(double v) { durationYears = v; }
    float Years() const { return years; }
    void SetYears(float v) { years = v; }
    int32_t LearnXinfaCount() const { return learnXinfaCount; }
    void SetLearnXinfaCount(int32_t v) { learnXinfaCount = v; }
    double Money() const { return money; }
    void SetMoney(double v) { money = v; }
    int32_t FinishMissionCount() const { return finishMissionCount; }
    void SetFinishMissionCount(int32_t v) { finishMissionCount = v; }
    int32_t CurClickCount() const { return curClickCount; }
    void SetCurClickCount(int32_t v) { curClickCount = v; }
    float CurDuraYears() const { return curDuraYears; }
    void SetCurDuraYears(float v) { curDuraYears = v; }
    float CurPassedYear() const { return curPassedYear; }
    void SetCurPassedYear(float v) { curPassedYear = v; }
    int32_t CurLearnCount() const { return curLearnCount; }
    void SetCurLearnCount(int32_t v) { curLearnCount = v; }
    double CurMoney() const { return curMoney; }
    void SetCurMoney(double v) { curMoney = v; }
    int32_t CurFinishMisCount() const { return curFinishMisCount; }
    void SetCurFinishMisCount(int32_t v) { curFinishMisCount = v; }
    int32_t GetRewardTimes() const { return getRewardTimes; }
    void SetGetRewardTimes(int32_t v) { getRewardTimes = v; }

    // Takes the thresholds of the row; the counters keep what they hold.
    void Init(const Config::SEEntryCondition& condition);
    // Feeds v of progress to the counter of this entry's kind (whole kinds drop the fraction).
    void RefreshCondition(double v);
    void RefreshClickCount(int32_t n);
    void RefreshPassedYear(float y);
    void RefreshLearnCount(int32_t n);
    void RefreshMoney(double m);
    void RefreshFinishMission(int32_t n);
    // Advances the click window; a full window clears the clicks counted in it.
    void RefreshDuraYears(float y);

    void Serialize(engine::save::Archive& ar);

private:
    void CountWhole(int32_t& counter, int32_t threshold, int32_t n);

    SEEntryConditionType conditionType = SEEntryConditionType::ClickCount;
    int32_t clickCount = 1;
    double durationYears = 1;
    float years = 1;
    int32_t learnXinfaCount = 1;
    double money = 1;
    int32_t finishMissionCount = 1;
    int32_t curClickCount = 0;
    float curDuraYears = 0;
    float curPassedYear = 0;
    int32_t curLearnCount = 0;
    double curMoney = 0;
    int32_t curFinishMisCount = 0;
    int32_t getRewardTimes = 0;
};

}  // namespace Halvoran
