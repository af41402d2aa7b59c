#pragma once
// The game's own graph conditions, named by the graphs under the class name "RandEventConditionBase".
// They read the current player, the running battle and the random-event cool-downs; every one gives false
// when there is no player to read.
#include <string>
#include <vector>

#include "config/model/ConfigEnums.h"
#include "config/tables/EventConditionData.h"
#include "config/tables/RelationshipType.h"
#include "engine/core/Math.h"
#include "game/events/CharacterGroupVariable.h"
#include "game/events/ConditionBase.h"
#include "game/events/EventParas.h"
#include "game/events/IntervalTriggerPara.h"

namespace Halvoran::NodeEditor {

class RandEventConditionBase : public ConditionBase {
public:
    static constexpr const char* kClassName = "RandEventConditionBase";
    static constexpr const char* kIntervalTriggerPara = "IntervalTriggerPara";

    std::string ClassName() const override { return kClassName; }

    // A draw in [0, 1) below value.
    virtual bool Probability(double value);
    // The player's total life time lies within 0.1 years of time.
    virtual bool TriggerTime(float time);
    virtual bool PlayerHighLv(const PracticeLvPara& para);
    // False while a battle runs.
    virtual bool AttributeRange(Config::AttributeType type, RangeCompareOperator compareOperator,
                                engine::Vector2 range);
    // Only in a battle: the player's or the enemy leader's attribute (or its share in percent) in range.
    virtual bool BattleAttr(const BattleTriggerPara& para);
    virtual bool BattleTime(const BattleTriggerPara& para);
    // Once per cycle of Interval + Duration years, in the year Advance years before the end of the
    // interval, with the chance Probability; never before the first year.
    virtual bool IntervalTrigger(const IntervalTriggerPara& para);

    // Every character of the list is alive; an empty list (or none) is true.
    bool IsCharacterAlive(const CharacterGroup& variable);
    bool RelationshipFavorability(const std::vector<Config::RelationshipType>& types,
                                  RangeCompareOperator compareOperator, engine::Vector2 range);
    bool PlayerHomeAttr(const PlayerHomePara& para);
    bool BuyShopItem(const ShopPara& para);
    bool RelationshipPassedYears(const std::vector<Config::RelationshipType>& types, float year);
    bool RelationshipIntervalYears(Config::RelationshipType type, float year);
    bool Environment(const EnvironmentPara& para);
    bool LeaveSect(const Config::LeaveSectConditionData& para);
    bool JudgeIsMale(const CharacterGroup& variable, bool isMale);
    bool JudgeHasPartner(const CharacterGroup& variable, bool hasPartner);
    bool JudgeRelativeCanRevenge(const CharacterGroup& variable, bool hasEnemy);
    bool JudgeCloudLvMin(int lv);

    // The range test of the operator on (range.x, range.y); an unknown operator gives false.
    static bool JudgeRangeHelp(RangeCompareOperator compareOperator, engine::Vector2 range, float value);

    // The interval record of the first argument of a game condition; null for any other condition.
    static const IntervalTriggerPara* IntervalOf(const ConditionBase& condition);

    // The class, its conditions and their parameter records. Idempotent.
    static void Register();
};

}  // namespace Halvoran::NodeEditor
