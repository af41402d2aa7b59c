#include "game/platform/ADMgr.h"

namespace Halvoran {

void ADMgr::ShowAdBag() {}

}  // namespace Halvoran
