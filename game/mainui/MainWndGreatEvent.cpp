// The main window's roll for the life's great event, once per life.
#include <exception>
#include <memory>
#include <string>

#include "config/model/ConfigDataMgr.h"
#include "config/tables/RoamEventConfig.h"
#include "engine/core/Log.h"
#include "framework/resources/ResMgr.h"
#include "game/core/ProfileMgr.h"
#include "game/mainui/MainWnd.h"
#include "game/player/PlayerLogic.h"

namespace Halvoran {

void MainWnd::RollGreatEvent(PlayerLogic& player) {
    if (player.HasTriggerGreatEvent() || !player.JudgeCanTriggerGreatEvent()) return;
    // The life's one chance is used up even when the graph does not start.
    player.SetHasTriggerGreatEvent(true);
    try {
        std::shared_ptr<Config::RoamEventConfig> table = ConfigDataMgr::GetApoEventConfig();
        if (!table || table->TriggerGreatEventGuid.empty())
            engine::Log::Error("MainWnd: no great event in ApoEventConfig");
        else
            ResMgr::Instance()->TriggerEventByGuid(table->TriggerGreatEventGuid, false);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("MainWnd: the great event failed: ") + e.what());
    }
    ProfileMgr::Instance()->Save();
}

}  // namespace Halvoran
