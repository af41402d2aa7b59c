#pragma once
// One slot of the main window for a timed event button. It is taken the moment an event is given to
// it, before its button exists, so that two requests in a row never land in the same slot.
#include <memory>

#include "framework/ui/game/UIRoot.h"

namespace Halvoran {

class EventItemLogic;

class EventSpawnArea : public UIRoot {
public:
    bool IsEmpty() const { return isEmpty; }
    void SetIsEmpty(bool v) { isEmpty = v; }
    const std::shared_ptr<EventItemLogic>& Curlogic() const { return curlogic; }
    void SetCurlogic(std::shared_ptr<EventItemLogic> v) { curlogic = std::move(v); }

    // Takes the slot for the event; the button itself is not built yet, so the slot only logs.
    void SpawnEventBtn(std::shared_ptr<EventItemLogic> logic);

private:
    bool isEmpty = true;
    std::shared_ptr<EventItemLogic> curlogic;
};

}  // namespace Halvoran
