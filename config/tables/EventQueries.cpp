// The event queries of ConfigDataMgr and the trigger rules of event rows.
#include <charconv>
#include <cmath>
#include <string>
#include <vector>

#include "config/model/ConfigDataMgr.h"
#include "config/model/ConfigQuery.h"
#include "config/model/ConfigQueryError.h"
#include "config/tables/EventConfig.h"
#include "config/tables/IEventQueryContext.h"
#include "framework/core/CoreMain.h"
#include "framework/localization/LocalizationComponent.h"

namespace Halvoran {
namespace {

using Config::AttributeType;
using Config::BattleEventConditionType;
using Config::ConfigQuery;
using Config::EventConfig;
using Config::EventItemData;
using Config::EventType;
using Config::IEventQueryContext;
using Config::RoleType;

// The two texts frame the number in an interval tip: row name, first text, target, second text.
constexpr const char* kIntervalTipBefore = "[ConfigDataMgr.Event.8a5139fcfd5cc59917f78a2d83ca0111]";
constexpr const char* kIntervalTipAfter = "[ConfigDataMgr.Event.913660d303e7ad970b469991174df29c]";

// Without a localization component the key itself comes back behind a marker, so a caller still
// gets visible text.
std::string Localized(const char* key) {
    using Corvane::Framework::Runtime::CoreMain;
    if (!CoreMain::Loc) return std::string("<NoKey>") + key;
    return CoreMain::Loc->GS(key);
}

// The shortest text that reads back as the same single-precision number ("9", "8.5").
std::string FloatText(float value) {
    // The shortest form of a float takes at most 15 characters, so 32 leave room to spare.
    char buffer[32];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    if (ec != std::errc()) return "0";
    // std::to_chars writes no terminating zero, so the string is built from the written range.
    return std::string(buffer, end);
}

// Any attribute condition inside its range keeps the event back.
bool JudgeAttrTrigger(const EventItemData& data, const IEventQueryContext& ctx) {
    // Attribute events wait until no battle is running.
    if (ctx.IsInBattle()) return false;
    for (const auto& condition : data.Conditions.AttrConditions)
        if (condition.ConditionRange.Holds(ctx.CurValue(RoleType::Player, condition.AttributeType)))
            return false;
    // Also reached with an empty condition list. With one range of 10 to 20, a player value of 15
    // holds the event back and 25 lets it through.
    return true;
}

// Rolls the row's probability first, then walks the conditions in order; the first that fails ends
// the test.
bool JudgeBattleTrigger(const EventItemData& data, const IEventQueryContext& ctx) {
    const auto& conditions = data.Conditions.BatEventConditions;
    if (conditions.empty()) return false;
    // Passes with exactly its probability in percent: 0 never, 1 always.
    int roll = ConfigQuery::RollInt(0, 99);
    // Probability 0.25 gives a bound of 25, which the 25 rolls 0 to 24 pass.
    if (!(static_cast<float>(roll) < data.Probability * 100.0f)) return false;
    // Carried over between conditions: one that reads nothing is judged on what the last one read.
    double current = 0;
    // Starting at zero makes a first condition that reads nothing divide 0 by 0; the result is NaN
    // and fails below.
    double limit = 0;
    for (const auto& condition : conditions) {
        // A time condition decides the result at once, so entries after it are not looked at. The
        // comparison is strict: Time 10 fails at exactly 10.
        if (condition.Type == BattleEventConditionType::Time) return ctx.BattleTime() > condition.Time;
        const auto& attr = condition.AttrConditionData;
        if (attr.IsPercent && condition.RoleType == RoleType::Player) {
            current = ctx.CurValue(RoleType::Player, attr.AttributeType);
            limit = ctx.CurHpLimit(RoleType::Player);
        } else if (attr.IsPercent && condition.RoleType == RoleType::Enemy) {
            // An enemy condition cannot hold without a leader on the right side, so this is
            // settled before the enemy's values are read.
            if (!ctx.HasRightLeader()) return false;
            current = ctx.CurValue(RoleType::Enemy, attr.AttributeType);
            limit = ctx.CurHpLimit(RoleType::Enemy);
        }
        // The range is compared with a share, not a raw value: 30 of a limit of 120 gives 0.25.
        auto ratio = static_cast<float>(current / limit);
        if (std::isnan(ratio) || !attr.ConditionRange.Holds(ratio)) return false;
    }
    return true;
}

// Places the total life time within a repeating period and passes near one target point of it,
// subject to a roll. Interval 10, Duration 2 and Advance 1 give a length of 12 and a target of 9;
// time 33.2 has phase 9.2 and is inside the window, while 34 has phase 10 and is outside.
bool JudgeIntervalTrigger(const EventItemData& data, const IEventQueryContext& ctx, std::string* tip) {
    double total = ctx.TotalLifeTime();
    // At time 0 the phase would be 0 and would match a row whose Advance equals its Interval.
    if (total <= 0) return false;
    const auto& period = data.Conditions.FriEventCondition;
    float length = static_cast<float>(period.Interval) + period.Duration;
    double phase = std::fmod(total, static_cast<double>(length));
    float target = static_cast<float>(period.Interval) - period.Advance;
    double offset = phase - target;
    // The window is open at both ends. Written as a negated test it also turns away NaN, which
    // std::fmod yields for a period of length 0.
    if (!(offset > -0.5 && offset < 0.5)) return false;
    // This is the probability of the interval settings, not the row's own Probability.
    if (!(ConfigQuery::RollFloat(0.0f, 1.0f) < period.Probability)) return false;
    // The tip names the target, not the current phase, so the example above shows 9 even at 9.2.
    if (tip)
        *tip = data.Name + Localized(kIntervalTipBefore) + FloatText(target) + Localized(kIntervalTipAfter);
    return true;
}

}  // namespace

std::shared_ptr<EventConfig> ConfigDataMgr::GetEventConfig() {
    return GetConfig<EventConfig>();
}

std::shared_ptr<EventItemData> ConfigDataMgr::GetEventItemDataById(int id) {
    auto table = RequireConfig<EventConfig>();
    return ConfigQuery::ById(table->BaseItemList, id);
}

std::vector<std::shared_ptr<EventItemData>> ConfigDataMgr::GetAllEventItemDataByType(EventType type) {
    auto table = RequireConfig<EventConfig>();
    return ConfigQuery::Filter(table->BaseItemList,
                               [type](const EventItemData& e) { return e.Type == type; });
}

// Judges every row of the type, then picks evenly among those that pass. Battle and interval rows
// roll their chance while being judged, so two calls may see different candidates.
std::shared_ptr<EventItemData> ConfigDataMgr::GetRandomEventItemData(EventType type, std::string* tip) {
    auto table = RequireConfig<EventConfig>();
    std::vector<std::shared_ptr<EventItemData>> candidates;
    // Kept parallel to candidates: both grow in the same step, so one index serves both.
    std::vector<std::string> tips;
    for (const auto& row : table->BaseItemList) {
        if (!row || row->Type != type) continue;
        std::string rowTip;
        if (!JudgeEventMeetConditions(row.get(), &rowTip)) continue;
        candidates.push_back(row);
        tips.push_back(std::move(rowTip));
    }
    // Has to come before the draw, which needs at least one candidate to index.
    if (candidates.empty()) {
        if (tip) tip->clear();
        return nullptr;
    }
    auto at = static_cast<std::size_t>(Config::RandomHelp::UniformIndex(candidates.size()));
    if (tip) *tip = tips[at];
    return candidates[at];
}

// Dispatches on the row's type. The tip is optional; it is cleared before anything else, so it is
// empty after a throw, and only an interval row that passes fills it.
bool ConfigDataMgr::JudgeEventMeetConditions(const EventItemData* data, std::string* tip) {
    if (tip) tip->clear();
    if (!data) throw Config::ConfigQueryError("no event row to judge");
    const IEventQueryContext& ctx = IEventQueryContext::Require();
    switch (data->Type) {
        case EventType::Normal:
            return !ctx.IsInBattle();
        case EventType::UntilTrigger:
            // The margin is the float 0.1 widened to double, slightly above 0.1. With TriggerTime
            // 16, a life time of 16.1 still passes although the subtraction leaves a tiny excess.
            return std::abs(ctx.TotalLifeTime() - static_cast<double>(data->Conditions.TriggerTime)) <=
                   static_cast<double>(0.1f);
        case EventType::AttrTrigger:
            return JudgeAttrTrigger(*data, ctx);
        case EventType::PlayerLvTrigger:
            // Needs the exact level; a player already above it does not match.
            return ctx.HighLv() == data->Conditions.HighLvNeed;
        case EventType::BattleTrigger:
            return JudgeBattleTrigger(*data, ctx);
        case EventType::IntervalTrigger:
            return JudgeIntervalTrigger(*data, ctx, tip);
        // The remaining types have no rule of their own here and pass.
        default:
            return true;
    }
}

// Looks only at the first RevengeDeath row, the same row CheckEvents examines. The text is empty
// when there is no such row or nothing is picked for the relationship.
std::string ConfigDataMgr::GetRandRevengeDeathDesByRelationship(Config::RevengeRelationShip relationShip) {
    auto table = RequireConfig<EventConfig>();
    auto row = ConfigQuery::First(table->BaseItemList,
                                  [](const EventItemData& e) { return e.Type == EventType::RevengeDeath; });
    if (!row) return "";
    auto entries = ConfigQuery::Filter(
        row->RevengeDeathDes,
        [relationShip](const Config::RevengeDeathDes& d) { return d.RelationShip == relationShip; });
    auto picked = ConfigQuery::UniformPick(entries);
    return picked ? picked->DeathDes : std::string();
}

}  // namespace Halvoran
