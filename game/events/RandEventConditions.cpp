// The tests of the game's graph conditions.
#include <cmath>
#include <memory>

#include "engine/core/Log.h"
#include "engine/io/Random.h"
#include "framework/utilities/RuntimeUtilities/Random.h"
#include "game/battle/BattleMgr.h"
#include "game/character/EnemyLogic.h"
#include "game/character/PartnerLogic.h"
#include "game/events/RandEventConditionBase.h"
#include "game/events/RandEventMgr.h"
#include "game/home/HomeLogic.h"
#include "game/player/PlayerLogic.h"

namespace Halvoran::NodeEditor {
namespace {

using Config::AttributeType;
using Config::RelationshipType;
using Random = CorvaneUtility::Runtime::RuntimeUtilities::Random;

bool InBattle() {
    // Asks through a static call, so no battle manager instance is needed for the answer.
    return BattleMgr::InBattleNow();
}

// Without a manager no cool-down is running.
bool CanTrigger(EventType type) {
    return !RandEventMgr::HasInstance() || RandEventMgr::Instance()->JudgeCanTriggerByType(type);
}

// The player's characters of the listed types, in the order of the types; empty without any.
CharacterLogic::CharacterList Gather(PlayerLogic& player, const std::vector<RelationshipType>& types) {
    // A type that gives no list is skipped. A type listed twice adds its characters twice, which
    // does not matter to the callers here, as they stop at the first match.
    CharacterLogic::CharacterList gathered;
    if (player.Relationships().empty()) return gathered;
    for (RelationshipType type : types)
        if (auto* list = player.GetCharactersByRelationshipType(type))
            gathered.insert(gathered.end(), list->begin(), list->end());
    return gathered;
}

// A year remainder as the graphs mean it: the floating remainder keeping the sign of the dividend; no
// remainder at all by 0.
bool Remainder(double value, double divisor, double& remainder) {
    // A false return means there is no remainder to judge, and both callers then give false. It
    // also keeps out an infinite divisor, for which fmod would hand back the value itself.
    if (divisor == 0 || !std::isfinite(divisor)) return false;
    remainder = std::fmod(value, divisor);
    return true;
}

// Returns a reference, so the empty case needs an object that outlives the call; the static null
// pointer serves as that.
const std::shared_ptr<CharacterLogic>& First(const CharacterGroup& variable) {
    static const std::shared_ptr<CharacterLogic> none;
    return variable && !variable->empty() ? variable->front() : none;
}

}  // namespace

// The suffix names the bound that also counts as a hit. For the range (10, 20) and the value 10,
// Inside is false and InsideWithLow true; Outside is false and OutsideWithLow true.
bool RandEventConditionBase::JudgeRangeHelp(RangeCompareOperator op, engine::Vector2 range, float v) {
    const float low = range.x, high = range.y;
    switch (op) {
        case RangeCompareOperator::Inside:
            return low < v && v < high;
        case RangeCompareOperator::Outside:
            return v < low || v > high;
        case RangeCompareOperator::InsideWithLow:
            return low <= v && v < high;
        case RangeCompareOperator::InsideWithHigh:
            return low < v && v <= high;
        case RangeCompareOperator::InsideWithSide:
            return low <= v && v <= high;
        case RangeCompareOperator::OutsideWithLow:
            return v <= low || v > high;
        case RangeCompareOperator::OutsideWithHigh:
            return v < low || v >= high;
        case RangeCompareOperator::OutsideWithSide:
            return v <= low || v >= high;
    }
    return false;
}

bool RandEventConditionBase::Probability(double value) {
    return Random::Probability(value);
}

bool RandEventConditionBase::TriggerTime(float time) {
    auto& player = PlayerLogic::Current();
    // A window rather than equality, since the life time is a fractional number: for a time of 12,
    // 12.05 holds and 12.2 does not.
    return player && std::fabs(player->TotalLifeTime() - time) < 0.1;
}

bool RandEventConditionBase::PlayerHighLv(const PracticeLvPara& para) {
    auto& player = PlayerLogic::Current();
    return player && para.Lv == player->HighLv();
}

bool RandEventConditionBase::AttributeRange(AttributeType type, RangeCompareOperator op,
                                            engine::Vector2 range) {
    auto& player = PlayerLogic::Current();
    // In a battle the answer is false whatever the value; BattleAttr is the test for that case.
    if (!player || InBattle()) return false;
    return JudgeRangeHelp(op, range, static_cast<float>(player->GetCurValue(type)));
}

bool RandEventConditionBase::BattleAttr(const BattleTriggerPara& para) {
    if (!InBattle()) return false;
    // Measures the player unless the record asks for the enemy, whose leader may be null and then
    // gives false.
    std::shared_ptr<CharacterLogic> measured = PlayerLogic::Current();
    if (para.ConditionData.RoleType == Config::RoleType::Enemy) {
        // Once the end of the fight has been accepted there is no enemy to read, not the player in its place.
        measured = BattleMgr::RightLeaderNow();
    }
    if (!measured) return false;
    const Config::AttrConditionData& attr = para.ConditionData.AttrConditionData;
    double value = 0;
    if (attr.IsPercent) {
        // Working in double avoids whole-number division, and a whole below 1 counts as 1 so that
        // nothing is divided by 0. A part of 30 out of 120 gives 25, to be compared with a range
        // in percent.
        auto share = [](double part, double whole) { return part / (whole < 1 ? 1 : whole) * 100; };
        // Shares are worked out for LifeTime and Hp, each against its own limit. For another
        // attribute the value stays 0, and the range is tested on that.
        if (attr.AttributeType == AttributeType::LifeTime)
            value = share(measured->GetCurValue(AttributeType::LifeTime), measured->LifeTimeLimit());
        else if (attr.AttributeType == AttributeType::Hp)
            value = share(measured->GetCurValue(AttributeType::Hp),
                          measured->GetCurValue(AttributeType::HpLimit));
    } else {
        value = measured->GetCurValue(attr.AttributeType);
    }
    return attr.ConditionRange.Holds(static_cast<float>(value));
}

bool RandEventConditionBase::BattleTime(const BattleTriggerPara& para) {
    if (!InBattle()) return false;
    // The chance is drawn anew at each test, before the time is looked at, so repeated tests
    // inside the same time window each get their own draw.
    if (!(engine::Random::Range(0.0f, 1.0f) <= para.Probability)) return false;
    // In that battle second exactly.
    return std::abs(static_cast<float>(para.ConditionData.Time) - BattleMgr::Instance()->BattleTime()) < 0.1f;
}

bool RandEventConditionBase::IntervalTrigger(const IntervalTriggerPara& para) {
    const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current();
    if (!player) return false;
    const double t = player->TotalLifeTime();
    // A life time of exactly 0 would have remainder 0 and could match a record whose Advance
    // equals its Interval.
    if (!(t > 0)) return false;
    double remainder = 0;
    if (!Remainder(t, para.Interval + para.Duration, remainder)) return false;
    const double phase = remainder - (para.Interval - para.Advance);
    // The window is one year wide with both ends excluded, so life time moving in whole years
    // meets it at most once per cycle. Finer steps would draw the chance several times.
    if (!(phase > -0.5 && phase < 0.5)) return false;
    return engine::Random::Range(0.0f, 1.0f) < para.Probability;
}

bool RandEventConditionBase::IsCharacterAlive(const CharacterGroup& variable) {
    if (!variable) return true;
    // A null entry counts as not alive, unlike a missing list, which passes.
    for (auto& c : *variable)
        if (!c || !c->IsAlive()) return false;
    return true;
}

bool RandEventConditionBase::RelationshipFavorability(const std::vector<RelationshipType>& types,
                                                      RangeCompareOperator op, engine::Vector2 range) {
    auto& player = PlayerLogic::Current();
    // While the favour cool-down runs, the answer is false without looking at anyone.
    if (!CanTrigger(EventType::Favorability) || !player) return false;
    for (auto& c : Gather(*player, types))
        if (auto* partner = dynamic_cast<PartnerLogic*>(c.get()))
            if (JudgeRangeHelp(op, range, partner->Favorability())) return true;
    return false;
}

bool RandEventConditionBase::PlayerHomeAttr(const PlayerHomePara& para) {
    auto& player = PlayerLogic::Current();
    if (!player || !player->HomeLogic()) return false;
    // ReikiQua is the one kind of record tested here; for the others the answer is false.
    return para.ParaType == HomeParaType::ReikiQua &&
           player->HomeLogic()->ReikiQuality() == para.ReikiQuality;
}

bool RandEventConditionBase::BuyShopItem(const ShopPara& para) {
    auto& player = PlayerLogic::Current();
    if (!player || !CanTrigger(EventType::BuyTrigger)) return false;
    // For any item, a hit restarts the cool-down, so the test changes state: asked again straight
    // away it gives false, and so does the test for a given type, as both wait for the same
    // cool-down. The test for a given type leaves the cool-down alone.
    if (para.IsAnyItem) {
        if (player->CurBuyCount() < para.Count) return false;
        if (RandEventMgr::HasInstance()) RandEventMgr::Instance()->ResetTriggerCd(EventType::BuyTrigger);
        return true;
    }
    return player->JudgeBuyItemCount(para.Type, para.Count);
}

bool RandEventConditionBase::RelationshipPassedYears(const std::vector<RelationshipType>& types, float year) {
    auto& player = PlayerLogic::Current();
    if (!player) return false;
    // The first partner or enemy less than a year away from the asked number decides. For year 10
    // that means more than 9 and less than 11 years passed.
    for (auto& c : Gather(*player, types)) {
        float passed = 0;
        if (auto* partner = dynamic_cast<PartnerLogic*>(c.get()))
            passed = partner->PassedYears();
        else if (auto* enemy = dynamic_cast<EnemyLogic*>(c.get()))
            passed = enemy->PassedYears();
        else
            continue;
        if (std::fabs(passed - year) < 1) return true;
    }
    return false;
}

bool RandEventConditionBase::RelationshipIntervalYears(RelationshipType type, float year) {
    auto& player = PlayerLogic::Current();
    if (!player) return false;
    auto& got = player->GotRelationship();
    auto it = got.find(type);
    // A type without an entry, or with a time of 0 or less, has no interval to measure.
    if (it == got.end() || !(it->second > 0)) return false;
    double remainder = 0;
    if (!Remainder(it->second, year, remainder)) return false;
    // The time is positive, so the remainder is too, and the test holds in the first year after a
    // multiple of the interval. With year 5, 10.4 leaves 0.4 and holds, while 9.8 leaves 4.8 and
    // does not. A time below 1 also holds, as its remainder is the time itself.
    return remainder > -1 && remainder < 1;
}

bool RandEventConditionBase::Environment(const EnvironmentPara& para) {
    auto& player = PlayerLogic::Current();
    return player && player->EnvironmentId() == para.Id;
}

bool RandEventConditionBase::LeaveSect(const Config::LeaveSectConditionData& para) {
    // The record alone decides; neither the player nor a battle is read.
    return para.IsImmediately;
}

bool RandEventConditionBase::JudgeIsMale(const CharacterGroup& variable, bool isMale) {
    auto& c = First(variable);
    // Looks at the first character of the group. Without one the answer is false for either value
    // of isMale, so false here does not mean the opposite sex.
    return c && (c->CharacterSex() == Config::SexType::Male) == isMale;
}

bool RandEventConditionBase::JudgeHasPartner(const CharacterGroup& variable, bool hasPartner) {
    auto& c = First(variable);
    return c && c->HasPartner() == hasPartner;
}

// Compares a fact with hasEnemy: a living father, mother, brother or partner together with a
// living enemy. With hasEnemy false it therefore holds as soon as either side is missing, for
// example a living enemy but no living relative.
bool RandEventConditionBase::JudgeRelativeCanRevenge(const CharacterGroup& variable, bool hasEnemy) {
    auto& c = First(variable);
    if (!c) return false;
    bool relative = false;
    for (RelationshipType type : {RelationshipType::Father, RelationshipType::Mother,
                                  RelationshipType::Brother, RelationshipType::Partner})
        if (c->JudgeAimRelationshipsHasAlive(type)) {
            relative = true;
            break;
        }
    const bool enemy = c->JudgeAimRelationshipsHasAlive(RelationshipType::Enemy);
    return (relative && enemy) == hasEnemy;
}

bool RandEventConditionBase::JudgeCloudLvMin(int lv) {
    auto& player = PlayerLogic::Current();
    // The bound is one below lv: lv 3 is met from a CloudLv of 2.
    return player && player->CloudLv() >= lv - 1;
}

const IntervalTriggerPara* RandEventConditionBase::IntervalOf(const ConditionBase& condition) {
    if (!dynamic_cast<const RandEventConditionBase*>(&condition) || condition.ConditionPara().empty())
        return nullptr;
    // The pointer form of any_cast gives null on a type mismatch, so the conditions that take
    // another record need no check by name.
    return std::any_cast<IntervalTriggerPara>(&condition.ConditionPara().front());
}

}  // namespace Halvoran::NodeEditor
