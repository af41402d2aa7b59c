#pragma once
// One option button of an event: its text, what choosing it runs, whether it ends the event and
// whether it leads into a roam. The action gives false when the choice ended in an error (already
// logged), so the tip can close as after a last choice.
#include <functional>
#include <string>

#include "engine/tasks/Task.h"

namespace Halvoran {

class OptionsPara {
public:
    using Action = std::function<engine::Task<bool>()>;

    std::string info;
    Action clickAction;
    bool isLast = false;
    bool isRoamEvent = false;

    const std::string& Info() const { return info; }
    const Action& ClickAction() const { return clickAction; }
    bool IsLast() const { return isLast; }
    bool IsRoamEvent() const { return isRoamEvent; }
    OptionsPara& SetInfo(std::string value) {
        info = std::move(value);
        return *this;
    }
    OptionsPara& SetClickAction(Action value) {
        clickAction = std::move(value);
        return *this;
    }
    OptionsPara& SetIsLast(bool value) {
        isLast = value;
        return *this;
    }
    OptionsPara& SetIsRoamEvent(bool value) {
        isRoamEvent = value;
        return *this;
    }
};

}  // namespace Halvoran
