/*
 * Fills the request through chained setters that move their value in and return the same object,
 * so one expression can build it.
 */
#include "game/events/SpawnEventBtnPara.h"

#include <utility>

#include "game/events/EventItemLogic.h"

namespace Halvoran {

SpawnEventBtnPara& SpawnEventBtnPara::SetLogic(std::shared_ptr<EventItemLogic> value) {
    logic = std::move(value);
    return *this;
}

SpawnEventBtnPara& SpawnEventBtnPara::SetSuccessAc(std::function<void()> value) {
    successAc = std::move(value);
    return *this;
}

}  // namespace Halvoran
