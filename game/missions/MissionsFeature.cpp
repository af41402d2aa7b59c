/*
 * Gathers the type registration of the achievement, guide, mission, hang and festival forms into
 * one call, so a form added to this group needs its own line there.
 */
#include "game/Features.h"
#include "game/missions/AchieveTip.h"
#include "game/missions/AchieveWnd.h"
#include "game/missions/FesDragonBoatPanel.h"
#include "game/missions/GuidePanel.h"
#include "game/missions/HangPanel.h"
#include "game/missions/MissionWnd.h"

namespace Halvoran {

void Features::RegisterMissions() {
    AchieveWnd::RegisterType();
    AchieveTip::RegisterType();
    GuidePanel::RegisterType();
    MissionWnd::RegisterType();
    HangPanel::RegisterType();
    FesDragonBoatPanel::RegisterType();
}

}  // namespace Halvoran
