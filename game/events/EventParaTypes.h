#pragma once
// Registers the parameter records and enumerations of the game's graph conditions and results as graph
// value types, under the names below. Idempotent.
namespace Halvoran::NodeEditor {

class EventParaTypes {
public:
    // A range of two numbers, stored as [low, high].
    static constexpr const char* kRange = "Vector2";
    static constexpr const char* kRangeCompareOperator = "RangeCompareOperator";
    static constexpr const char* kPracticeLvPara = "PracticeLvPara";
    static constexpr const char* kBattleTriggerPara = "BattleTriggerPara";
    static constexpr const char* kPlayerHomePara = "PlayerHomePara";
    static constexpr const char* kShopPara = "ShopPara";
    static constexpr const char* kEnvironmentPara = "EnvironmentPara";
    static constexpr const char* kLeaveSectConditionData = "LeaveSectConditionData";
    static constexpr const char* kStandPoint = "StandPoint";
    static constexpr const char* kRewardDataList = "RewardDataList";
    static constexpr const char* kApoRewardDataList = "ApoRewardDataList";
    static constexpr const char* kBuffDataList = "BuffDataList";
    static constexpr const char* kJudgeFavorDegree = "JudgeFavorDegree";
    static constexpr const char* kTriggerBattleParaList = "TriggerBattleParaList";
    static constexpr const char* kTriggerAuctionBattleParaList = "TriggerAuctionBattleParaList";
    static constexpr const char* kBuildRelationshipPara = "BuildRelationshipPara";
    static constexpr const char* kBattleEventType = "BattleEventType";
    static constexpr const char* kRevengeParaList = "RevengeParaList";

    static void Register();
};

}  // namespace Halvoran::NodeEditor
