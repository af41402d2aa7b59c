#include "game/events/EventItemLogic.h"

#include <utility>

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

void EventItemLogic::RunUnusedAction() {
    std::function<void()> action = std::move(unusedAction);
    unusedAction = {};
    if (action) action();
}

}  // namespace Halvoran
