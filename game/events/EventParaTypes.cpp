/*
 * Ties the C++ parameter types to the names in EventParaTypes, which EventResult uses to declare
 * the parameters of its methods. EventResult::Register calls it before adding those methods.
 */
#include "game/events/EventParaTypes.h"

#include "config/model/BuffData.h"
#include "config/model/RewardData.h"
#include "config/tables/ApoRewardData.h"
#include "config/tables/EventOptionData.h"
#include "game/events/EventParas.h"
#include "game/events/RowJson.h"

namespace Halvoran::NodeEditor {

void EventParaTypes::Register() {
    static bool done = false;
    if (done) return;
    // Set before the first registration, so a later call returns at once and no name is registered
    // twice.
    done = true;
    RowJson::Register<engine::Vector2>(kRange);
    RowJson::Register<RangeCompareOperator>(kRangeCompareOperator);
    RowJson::Register<PracticeLvPara>(kPracticeLvPara);
    RowJson::Register<BattleTriggerPara>(kBattleTriggerPara);
    RowJson::Register<PlayerHomePara>(kPlayerHomePara);
    RowJson::Register<ShopPara>(kShopPara);
    RowJson::Register<EnvironmentPara>(kEnvironmentPara);
    RowJson::Register<Config::LeaveSectConditionData>(kLeaveSectConditionData);
    RowJson::Register<Config::StandPoint>(kStandPoint);
    // A list is a value type of its own, registered as the whole vector under a List name; its
    // element type gets no name here.
    RowJson::Register<std::vector<Config::RewardData>>(kRewardDataList);
    RowJson::Register<std::vector<Config::ApoRewardData>>(kApoRewardDataList);
    RowJson::Register<std::vector<Config::BuffData>>(kBuffDataList);
    RowJson::Register<Config::JudgeFavorDegree>(kJudgeFavorDegree);
    RowJson::Register<std::vector<TriggerBattlePara>>(kTriggerBattleParaList);
    RowJson::Register<std::vector<TriggerAuctionBattlePara>>(kTriggerAuctionBattleParaList);
    RowJson::Register<BuildRelationshipPara>(kBuildRelationshipPara);
    RowJson::Register<BattleEventType>(kBattleEventType);
    RowJson::Register<std::vector<RevengePara>>(kRevengeParaList);
}

}  // namespace Halvoran::NodeEditor
