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

    // Takes the slot at once; the button is made on a later frame.
    void SpawnEventBtn(std::shared_ptr<EventItemLogic> logic);
    // Frees the slot; no event shows any more.
    void RemoveEventBtn();

private:
    engine::Task<> MakeButton(std::shared_ptr<EventItemLogic> logic);

    bool isEmpty = true;
    std::shared_ptr<EventItemLogic> curlogic;
};

}  // namespace Halvoran
