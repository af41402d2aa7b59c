/*
 * Registers the trial types of this folder by calling the RegisterType of each in turn; for
 * CloudGamePanel_10 that call enters the class with UIFormType.
 */
#include "game/Features.h"
#include "game/cloudgame/CloudGamePanel_10.h"
#include "game/cloudgame/CloudGame_4.h"
#include "game/cloudgame/CloudGame_5.h"
#include "game/cloudgame/CloudGame_6.h"
#include "game/cloudgame/InspirationPanel.h"
#include "game/cloudgame/SurvivePanel.h"

namespace Halvoran {

void Features::RegisterCloudGame() {
    CloudGamePanel_10::RegisterType();
    CloudGame_4::RegisterType();
    CloudGame_5::RegisterType();
    CloudGame_6::RegisterType();
    InspirationPanel::RegisterType();
    SurvivePanel::RegisterType();
}

}  // namespace Halvoran
