/*
 * Calls RegisterType on each of the cultivation forms in turn; GongfaPanel's hands its class to
 * UIFormType, and a form added here needs its own call.
 */
#include "game/Features.h"
#include "game/cultivation/ClimaxAni.h"
#include "game/cultivation/GongfaPanel.h"
#include "game/cultivation/LearnXinfaPanel.h"
#include "game/cultivation/PowerTransRoom.h"
#include "game/cultivation/PracticeWnd.h"
#include "game/cultivation/SelectMatPanel.h"

namespace Halvoran {

void Features::RegisterCultivation() {
    GongfaPanel::RegisterType();
    PracticeWnd::RegisterType();
    LearnXinfaPanel::RegisterType();
    ClimaxAni::RegisterType();
    SelectMatPanel::RegisterType();
    PowerTransRoom::RegisterType();
}

}  // namespace Halvoran
