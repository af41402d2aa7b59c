#include "game/events/EventSpawnArea.h"

#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "game/events/EventItemLogic.h"

namespace Halvoran {

void EventSpawnArea::SpawnEventBtn(std::shared_ptr<EventItemLogic> logic) {
    isEmpty = false;
    curlogic = std::move(logic);
    engine::Log::Warning("EventSpawnArea: the event button BtnEvent is not built yet; slot " +
                         gameObject()->name() + " is taken without one");
}

}  // namespace Halvoran
