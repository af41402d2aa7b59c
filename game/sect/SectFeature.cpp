/*
 * Registers three sect UI types in one call, sparing the caller their headers.
 */
#include "game/Features.h"
#include "game/sect/ConfirmRefreshPanel.h"
#include "game/sect/FindSectAni.h"
#include "game/sect/SectWnd.h"

namespace Halvoran {

void Features::RegisterSect() {
    ConfirmRefreshPanel::RegisterType();
    FindSectAni::RegisterType();
    SectWnd::RegisterType();
}

}  // namespace Halvoran
