/*
 * Fills an event item either through chained setters or from a config row. The Init overloads for
 * a type or an id look up a row and pass it to the row overload, which does the actual building.
 * The setters leave the inited flag alone, so only an item built from a row reports itself as
 * inited.
 */
#include "game/events/EventItemLogic.h"

#include <utility>

#include "config/model/ConfigDataMgr.h"
#include "config/tables/EventItemData.h"
#include "game/events/OptionLogic.h"

namespace Halvoran {

EventItemLogic& EventItemLogic::SetEventType(EventType value) {
    eventType = value;
    return *this;
}

EventItemLogic& EventItemLogic::SetConditionType(ConditionType value) {
    conditionType = value;
    return *this;
}

EventItemLogic& EventItemLogic::SetOptions(std::vector<OptionsPara> value) {
    optionParas = std::move(value);
    return *this;
}

// Returns the event item, so event setters can follow in the same chain.
EventItemLogic& EventItemLogic::SetName(std::string value) {
    ItemLogic::SetName(std::move(value));
    return *this;
}

EventItemLogic& EventItemLogic::SetDescription(std::string value) {
    ItemLogic::SetDescription(std::move(value));
    return *this;
}

EventItemLogic& EventItemLogic::SetIcon(std::shared_ptr<engine::Sprite> value) {
    ItemLogic::SetIcon(std::move(value));
    return *this;
}

EventItemLogic& EventItemLogic::SetIntervalPara(const NodeEditor::IntervalTriggerPara& para) {
    intervalPara = para;
    return *this;
}

void EventItemLogic::Init(const Config::EventItemData& row) {
    ItemLogic::Init(row);
    // Converts by number, so both enums must keep the same values for the same kinds.
    eventType = static_cast<EventType>(static_cast<int>(row.Type));
    previousEventId = row.PreviousEventId;
    // Starting from a fresh condition and an empty option list keeps an earlier row's data out
    // when the item is initialised again.
    condition = EventConditionLogic();
    condition.Init(row.Conditions);
    optionLogics.clear();
    for (const auto& option : row.Options) {
        auto logic = std::make_shared<OptionLogic>();
        logic->Init(option);
        optionLogics.push_back(std::move(logic));
    }
    isInited = true;
}

void EventItemLogic::Init(Config::EventType type) {
    if (auto row = ConfigDataMgr::GetRandomEventItemData(type)) Init(*row);
}

void EventItemLogic::Init(int id) {
    if (auto row = ConfigDataMgr::GetEventItemDataById(id)) Init(*row);
}

void EventItemLogic::RunUnusedAction() {
    // The action is taken out and the member cleared before the call, so a nested call cannot run
    // it twice and an action set meanwhile is kept.
    std::function<void()> action = std::move(unusedAction);
    unusedAction = {};
    if (action) action();
}

}  // namespace Halvoran
