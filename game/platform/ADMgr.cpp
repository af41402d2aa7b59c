#include "game/platform/ADMgr.h"

#include "engine/core/Log.h"
#include "game/common/BagCommon.h"
#include "game/common/GameText.h"
#include "game/platform/ADType.h"
#include "game/player/PlayerLogic.h"

namespace Halvoran {

namespace {

constexpr const char* kAdFailedKey = "[ADMgr.2d187cc642cff05f1ae2f018c6fa9554]";

}  // namespace

void ADMgr::ShowAdBag() {
    const auto& player = PlayerLogic::Current();
    if (!player || player->HasAdBag()) return;
    ShowRewardVideo(ADType::AdBag, {});
}

void ADMgr::ShowRewardVideo(ADType type, const std::function<void()>& watched) {
    ShowRewardVideo(type, watched, ToastVideoFailed);
}

void ADMgr::ToastVideoFailed() {
    BagCommon::Toast(GameText::GS(kAdFailedKey));
}

void ADMgr::ShowRewardVideo(ADType type, const std::function<void()>& /*watched*/,
                            const std::function<void()>& failed) {
    // This platform has no advertising kit: the video fails at once and nothing is granted.
    engine::Log::Debug(std::string("ADMgr: no rewarded video on this platform (") +
                       std::string(EnumNamesOf(type).NameOf(static_cast<int>(type))) + ")");
    if (failed) failed();
}

std::map<ADType, int>& ADMgr::AdCdDic() {
    static std::map<ADType, int> cooldowns;
    return cooldowns;
}

void ADMgr::InitAds() {
    engine::Log::Debug("ADMgr: no advertising kit on this platform");
}

}  // namespace Halvoran
