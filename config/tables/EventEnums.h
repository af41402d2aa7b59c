/*
 * Declares the event table's enumerations through one macro, which ties each value to its name so
 * that checks can print it through EnumNamesOf.
 */
#pragma once
// The enumerations of the event table that count from 0.
#include "config/model/EnumNames.h"
#include "config/tables/BattleEndType.h"

namespace Halvoran::Config {

// Position sets the number: Normal is 0, IntervalTrigger 5, Death 13. A name inserted in the
// middle shifts the ones after it.
HALVORAN_CONFIG_ENUM(EventType, Normal, UntilTrigger, AttrTrigger, PlayerLvTrigger, BattleTrigger,
                     IntervalTrigger, AfterTrigger, BuyTrigger, Favorability, RelationshipPassed,
                     RelationshipInterval, Environment, LeaveSect, Death, NormalFriends, SectWnd, RoamEvent,
                     BowFragEvent, CloudGameEvent, CloudGameRewardEvent, AuctionSpEvent, RevengeDeath,
                     CloudOverEvent, GreatEvent, ShareLifeTimeEvent, CardBattleEvent, PayingRoleEvent)
HALVORAN_CONFIG_ENUM(BattleEventConditionType, Attribute, Time)
HALVORAN_CONFIG_ENUM(BattleEventType, Next, Continue, Cancel, Survive, Die)
HALVORAN_CONFIG_ENUM(CompareType, More, Less, Between, Equal, Beyond, Under)
HALVORAN_CONFIG_ENUM(RevengeRelationShip, Relative, Enemy)

}  // namespace Halvoran::Config
