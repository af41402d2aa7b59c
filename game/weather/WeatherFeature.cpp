/*
 * Passes the weather feature's registration on to its background form.
 */
#include "game/Features.h"
#include "game/weather/EnvironmentWnd.h"

namespace Halvoran {

void Features::RegisterWeather() {
    EnvironmentWnd::RegisterType();
}

}  // namespace Halvoran
