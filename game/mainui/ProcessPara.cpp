/*
 * Chained setters for a process animation request; each returns the same object for further calls.
 */
#include "game/mainui/ProcessPara.h"

namespace Halvoran {

ProcessPara& ProcessPara::SetAniType(ProcessAniType value) {
    type = value;
    return *this;
}

ProcessPara& ProcessPara::SetFinishAction(std::function<void()> value) {
    finishAc = std::move(value);
    return *this;
}

}  // namespace Halvoran
