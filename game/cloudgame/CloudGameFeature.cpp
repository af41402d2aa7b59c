#include "game/Features.h"
#include "game/cloudgame/SurvivePanel.h"

namespace Halvoran {

void Features::RegisterCloudGame() {
    SurvivePanel::RegisterType();
}

}  // namespace Halvoran
