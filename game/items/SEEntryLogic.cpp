/*
 * Counts progress towards an entry's condition and converts each filled threshold into reward
 * times. Init copies the thresholds, RefreshCondition sends a value to the counter its condition
 * type uses, and what is left below a threshold stays for the next call. RefreshDuraYears runs
 * apart from that path and limits how long clicks may be collected.
 */
#include "game/items/SEEntryLogic.h"

#include <cmath>

#include "config/tables/SEEntryCondition.h"
#include "engine/save/Archive.h"
#include "engine/save/TypeRegistry.h"

namespace Halvoran {

void SEEntryLogic::Init(const Config::SEEntryCondition& condition) {
    conditionType = condition.ConditionType;
    clickCount = condition.ClickCount;
    durationYears = condition.DurationYears;
    years = condition.Years;
    learnXinfaCount = condition.LearnXinfaCount;
    money = condition.Money;
    finishMissionCount = condition.FinishMissionCount;
    getRewardTimes = 0;
}

// The meaning of v depends on the condition type: an amount of clicks, years, learned xinfa, money
// or missions. Whole counters cut the fraction, so 2.9 counts as 2.
void SEEntryLogic::RefreshCondition(double v) {
    switch (conditionType) {
        case SEEntryConditionType::ClickCount:
        case SEEntryConditionType::ClickCountInYears:
            RefreshClickCount(static_cast<int32_t>(v));
            break;
        case SEEntryConditionType::PassedYears:
            RefreshPassedYear(static_cast<float>(v));
            break;
        case SEEntryConditionType::LearnXinfa:
            RefreshLearnCount(static_cast<int32_t>(v));
            break;
        case SEEntryConditionType::GetMoney:
            RefreshMoney(v);
            break;
        case SEEntryConditionType::FinishMission:
            RefreshFinishMission(static_cast<int32_t>(v));
            break;
    }
}

void SEEntryLogic::CountWhole(int32_t& counter, int32_t threshold, int32_t n) {
    counter += n;
    // A threshold of 0 never pays; the counter just grows.
    if (threshold <= 0 || counter < threshold) return;
    // One call may pay several times: with a threshold of 5, a counter of 3 and n of 9, the total
    // of 12 pays 2 and leaves 2.
    getRewardTimes += counter / threshold;
    counter %= threshold;
}

void SEEntryLogic::RefreshClickCount(int32_t n) {
    CountWhole(curClickCount, clickCount, n);
}

void SEEntryLogic::RefreshLearnCount(int32_t n) {
    CountWhole(curLearnCount, learnXinfaCount, n);
}

void SEEntryLogic::RefreshFinishMission(int32_t n) {
    CountWhole(curFinishMisCount, finishMissionCount, n);
}

void SEEntryLogic::RefreshPassedYear(float y) {
    curPassedYear += y;
    // Without a positive span there is nothing to divide by: such a row never pays.
    if (years <= 0 || curPassedYear < years) return;
    const float quotient = curPassedYear / years;
    getRewardTimes += static_cast<int32_t>(std::nearbyint(quotient));
    curPassedYear = std::fmod(curPassedYear, years);
}

void SEEntryLogic::RefreshMoney(double m) {
    curMoney += m;
    if (money <= 0 || curMoney < money) return;
    // The cast drops the part not yet paid and fmod keeps it: 250 against a threshold of 100 pays
    // 2 and leaves 50.
    getRewardTimes += static_cast<int32_t>(curMoney / money);
    curMoney = std::fmod(curMoney, money);
}

// Closes the click window once durationYears is reached, dropping unpaid clicks but not earned
// rewards. Surplus time is not carried over: with a span of 3, going from 2.5 to 3.5 restarts at
// 0. The condition type is not checked, so the caller decides which entries this applies to.
void SEEntryLogic::RefreshDuraYears(float y) {
    curDuraYears += y;
    if (durationYears > curDuraYears) return;
    curClickCount = 0;
    curDuraYears = 0;
}

// Thresholds are saved beside the progress, so a loaded entry goes on under the conditions it was
// created with.
void SEEntryLogic::Serialize(engine::save::Archive& ar) {
    ar.Field("conditionType", conditionType);
    ar.Field("clickCount", clickCount);
    ar.Field("durationYears", durationYears);
    ar.Field("years", years);
    ar.Field("learnXinfaCount", learnXinfaCount);
    ar.Field("money", money);
    ar.Field("finishMissionCount", finishMissionCount);
    ar.Field("curClickCount", curClickCount);
    ar.Field("curDuraYears", curDuraYears);
    ar.Field("curPassedYear", curPassedYear);
    ar.Field("curLearnCount", curLearnCount);
    ar.Field("curMoney", curMoney);
    ar.Field("curFinishMisCount", curFinishMisCount);
    ar.Field("getRewardTimes", getRewardTimes);
}

}  // namespace Halvoran

ENGINE_SAVE_REGISTER(Halvoran::SEEntryLogic, "SEEntryLogic")
