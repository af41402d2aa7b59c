/*
 * Registers the two ad forms so that they can be opened.
 */
#include "game/Features.h"
#include "game/ads/ADPanel.h"
#include "game/ads/SpeedUpPanel.h"

namespace Halvoran::Features {

void RegisterAds() {
    ADPanel::RegisterType();
    SpeedUpPanel::RegisterType();
}

}  // namespace Halvoran::Features
