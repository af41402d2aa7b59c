#pragma once
// The kind of an event node; a value's name is also the key of its event library.
#include <string>
#include <string_view>

namespace Halvoran::NodeEditor {

enum class EventType {
    Normal = 0,
    UntilTrigger = 1,
    AttrTrigger = 2,
    PlayerLvTrigger = 3,
    BattleTrigger = 4,
    IntervalTrigger = 5,
    AfterTrigger = 6,
    BuyTrigger = 7,
    Favorability = 8,
    RelationshipPassed = 9,
    RelationshipInterval = 10,
    Environment = 11,
    LeaveSect = 12,
    Death = 13,
    NormalFriends = 14,
    SectWnd = 15,
    RoamEvent = 16,
    BowFragEvent = 17,
    CloudGameEvent = 18,
    CloudGameRewardEvent = 19,
    AuctionSpEvent = 20,
    RevengeDeath = 21,
    CloudOverEvent = 22,
    GreatEvent = 23,
    ShareLifeTimeEvent = 24,
    CardBattleEvent = 25,
    PayingRoleEvent = 26,
};

inline constexpr int kEventTypeCount = 27;

std::string EventTypeName(EventType type);
bool TryParseEventType(std::string_view name, EventType& out);

}  // namespace Halvoran::NodeEditor
