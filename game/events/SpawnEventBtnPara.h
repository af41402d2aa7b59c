#pragma once
// A request to the main window for a timed event button: the event, and the action the window runs
// once one of its slots has taken the request.
#include <functional>
#include <memory>

namespace Halvoran {

class EventItemLogic;

class SpawnEventBtnPara {
public:
    const std::shared_ptr<EventItemLogic>& Logic() const { return logic; }
    const std::function<void()>& SuccessAc() const { return successAc; }
    SpawnEventBtnPara& SetLogic(std::shared_ptr<EventItemLogic> value);
    SpawnEventBtnPara& SetSuccessAc(std::function<void()> value);

private:
    std::shared_ptr<EventItemLogic> logic;
    std::function<void()> successAc;
};

}  // namespace Halvoran
