#include "game/platform/ADMgr.h"

#include "engine/core/Log.h"
#include "game/items/BagCommon.h"
#include "game/items/ItemText.h"
#include "game/player/PlayerLogic.h"

namespace Halvoran {

namespace {

constexpr const char* kAdFailedKey = "[ADMgr.2d187cc642cff05f1ae2f018c6fa9554]";

}  // namespace

void ADMgr::ShowAdBag() {
    const auto& player = PlayerLogic::Current();
    if (!player || player->HasAdBag()) return;
    // This platform has no advertising kit: the extra bag's video fails at once and nothing is granted.
    engine::Log::Debug("ADMgr: no rewarded video on this platform for the extra bag");
    BagCommon::Toast(ItemText::GS(kAdFailedKey));
}

void ADMgr::InitAds() {
    engine::Log::Debug("ADMgr: no advertising kit on this platform");
}

}  // namespace Halvoran
