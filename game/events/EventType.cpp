/*
 * Converts event types to their names and back through one table indexed by the enum's value.
 */
#include "game/events/EventType.h"

namespace Halvoran::NodeEditor {
namespace {

// The order must follow the enum: Environment is 11 and sits at index 11. A new type needs its
// name here and a higher count.
constexpr const char* kNames[kEventTypeCount] = {
    "Normal",
    "UntilTrigger",
    "AttrTrigger",
    "PlayerLvTrigger",
    "BattleTrigger",
    "IntervalTrigger",
    "AfterTrigger",
    "BuyTrigger",
    "Favorability",
    "RelationshipPassed",
    "RelationshipInterval",
    "Environment",
    "LeaveSect",
    "Death",
    "NormalFriends",
    "SectWnd",
    "RoamEvent",
    "BowFragEvent",
    "CloudGameEvent",
    "CloudGameRewardEvent",
    "AuctionSpEvent",
    "RevengeDeath",
    "CloudOverEvent",
    "GreatEvent",
    "ShareLifeTimeEvent",
    "CardBattleEvent",
    "PayingRoleEvent",
};

}  // namespace

// A value outside the table comes back as its number, so 27 gives "27".
std::string EventTypeName(EventType type) {
    int i = static_cast<int>(type);
    return i >= 0 && i < kEventTypeCount ? kNames[i] : std::to_string(i);
}

// Matches case exactly and leaves the output untouched on failure.
bool TryParseEventType(std::string_view name, EventType& out) {
    for (int i = 0; i < kEventTypeCount; ++i)
        if (name == kNames[i]) {
            out = static_cast<EventType>(i);
            return true;
        }
    return false;
}

}  // namespace Halvoran::NodeEditor
