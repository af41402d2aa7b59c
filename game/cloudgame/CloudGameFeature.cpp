#include "game/Features.h"
#include "game/cloudgame/CloudGame_5.h"
#include "game/cloudgame/SurvivePanel.h"

namespace Halvoran {

void Features::RegisterCloudGame() {
    CloudGame_5::RegisterType();
    SurvivePanel::RegisterType();
}

}  // namespace Halvoran
