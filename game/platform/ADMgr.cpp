#include "game/platform/ADMgr.h"

#include "engine/core/Log.h"

namespace Halvoran {

void ADMgr::ShowAdBag() {}

void ADMgr::InitAds() {
    engine::Log::Debug("ADMgr: no advertising kit on this platform");
}

}  // namespace Halvoran
