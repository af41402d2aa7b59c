#pragma once
// An event as the player sees it: its title is the item's name, its text the description, with the
// item's icon, its kind, the option buttons to show and, for a timed event, its interval. Graph items
// are filled by the chained setters; they are never saved. An item made from an event row also carries
// the row's conditions and options in their run-time form; the choice tip shows only the buttons.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/tables/ConditionType.h"
#include "config/tables/EventEnums.h"
#include "game/events/EventConditionLogic.h"
#include "game/events/EventType.h"
#include "game/events/IntervalTriggerPara.h"
#include "game/events/OptionsPara.h"
#include "game/items/ItemLogic.h"

namespace Halvoran::Config {
struct EventItemData;
}

namespace Halvoran {

class OptionLogic;

class EventItemLogic : public ItemLogic {
public:
    using EventType = NodeEditor::EventType;
    using ConditionType = Config::ConditionType;

    EventType GetEventType() const { return eventType; }
    int PreviousEventId() const { return previousEventId; }
    ConditionType GetConditionType() const { return conditionType; }
    bool IsInited() const { return isInited; }
    const EventConditionLogic& Condition() const { return condition; }
    const std::vector<std::shared_ptr<OptionLogic>>& OptionLogics() const { return optionLogics; }
    std::vector<OptionsPara>& OptionParas() { return optionParas; }
    const std::vector<OptionsPara>& OptionParas() const { return optionParas; }
    // None until a timed event's button has taken the event.
    const std::optional<NodeEditor::IntervalTriggerPara>& IntervalPara() const { return intervalPara; }

    EventItemLogic& SetEventType(EventType value);
    EventItemLogic& SetConditionType(ConditionType value);
    EventItemLogic& SetOptions(std::vector<OptionsPara> value);
    EventItemLogic& SetName(std::string value);
    EventItemLogic& SetDescription(std::string value);
    EventItemLogic& SetIcon(std::shared_ptr<engine::Sprite> value);
    // Keeps a copy: later changes to the graph's record do not reach the item.
    EventItemLogic& SetIntervalPara(const NodeEditor::IntervalTriggerPara& para);

    using ItemLogic::Init;
    // Builds the item from the row: its item part, kind, conditions and options.
    void Init(const Config::EventItemData& row);
    // From a random row of that type whose conditions hold now; unchanged when there is none.
    void Init(Config::EventType type);
    // From the row with that id; unchanged when there is none.
    void Init(int id);

    // What ends the event's run when its timed button goes away without being opened.
    void SetUnusedAction(std::function<void()> action) { unusedAction = std::move(action); }
    // Runs it once.
    void RunUnusedAction();

private:
    EventType eventType = EventType::Normal;
    int previousEventId = 0;
    ConditionType conditionType = ConditionType::None;
    EventConditionLogic condition;
    bool isInited = false;
    std::vector<std::shared_ptr<OptionLogic>> optionLogics;
    std::vector<OptionsPara> optionParas;
    std::optional<NodeEditor::IntervalTriggerPara> intervalPara;
    std::function<void()> unusedAction;
};

}  // namespace Halvoran
