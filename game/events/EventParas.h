/*
 * Holds plain data with no behaviour beyond Visit, through which each record shows its fields to a
 * FieldVisitor. Members of number and enumeration type have default values, so a fresh record is
 * defined before a visitor runs.
 */
#pragma once
// The small records and enumerations that the game's graph conditions and results take as parameters.
#include <cstdint>
#include <vector>

#include "config/model/ConfigEnums.h"
#include "config/model/EnumNames.h"
#include "config/model/RewardData.h"
#include "config/tables/BattleEndType.h"
#include "config/tables/EventConditionData.h"
#include "config/tables/RelationshipType.h"

namespace Halvoran::Config {
// A forward declaration is enough, as Visit takes the visitor by reference.
class FieldVisitor;
}

namespace Halvoran::NodeEditor {

// How a value is tested against a range (low, high).
HALVORAN_CONFIG_ENUM(RangeCompareOperator, Inside, Outside, InsideWithLow, InsideWithHigh, InsideWithSide,
                     OutsideWithLow, OutsideWithHigh, OutsideWithSide)
HALVORAN_CONFIG_ENUM(HomeParaType, ReikiQua)
HALVORAN_CONFIG_ENUM(RevengeAimerType, RandFriend, RandEnemy)
HALVORAN_CONFIG_ENUM(AuctionBattleResult, LostAllAuctionItems)
// What an event raised inside a battle does to it.
HALVORAN_CONFIG_ENUM(BattleEventType, Next, Continue, Cancel, Survive, Die)

struct PlayerHomePara {
    HomeParaType ParaType = HomeParaType::ReikiQua;
    int32_t ReikiQuality = 0;
    void Visit(Config::FieldVisitor& v);
};

struct ShopPara {
    bool IsAnyItem = false;
    std::vector<Config::ItemType> Type;
    int32_t Count = 0;
    void Visit(Config::FieldVisitor& v);
};

struct PracticeLvPara {
    int32_t Lv = 0;
    void Visit(Config::FieldVisitor& v);
};

struct EnvironmentPara {
    int32_t Id = 0;
    void Visit(Config::FieldVisitor& v);
};

struct BattleTriggerPara {
    // Must be above 0, or EventReachCheck reports that the condition never holds.
    float Probability = 0;
    // EventReachCheck reads Time from here for BattleTime, and the range in AttrConditionData for
    // BattleAttr.
    Config::BattleEventConditionData ConditionData;
    void Visit(Config::FieldVisitor& v);
};

struct RevengePara {
    // In FriendsRevenge, RandFriend covers father, mother, brother, friend and partner, and
    // RandEnemy covers enemies.
    RevengeAimerType InfAimer = RevengeAimerType::RandFriend;
    // Added to the present favorability, so a negative value lowers it.
    int32_t FavChangeValue = 0;
    // Percent of the life time to take away, drawn between this and the maximum: 20 leaves 80
    // percent, and a negative draw adds life.
    int32_t LifeChangeValueMin = 0;
    int32_t LifeChangeValueMax = 0;
    void Visit(Config::FieldVisitor& v);
};

struct TriggerBattlePara {
    Config::BattleEndType EndType = Config::BattleEndType::Lose;
    std::vector<Config::RewardData> Rewards;
    void Visit(Config::FieldVisitor& v);
};

struct TriggerAuctionBattlePara {
    Config::BattleEndType EndType = Config::BattleEndType::Lose;
    std::vector<AuctionBattleResult> BattleResults;
    void Visit(Config::FieldVisitor& v);
};

struct BuildRelationshipPara {
    // The kind under which the new character joins the player, whatever type its template has.
    Config::RelationshipType Relationship = Config::RelationshipType::Master;
    void Visit(Config::FieldVisitor& v);
};

}  // namespace Halvoran::NodeEditor
