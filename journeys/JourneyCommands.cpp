/*
 * Expands the feature list into one Install call per entry, in list order.
 */
#include "journeys/JourneyCommands.h"

namespace Halvoran {

void Journeys::InstallAll() {
#define HALVORAN_INSTALL_JOURNEY_FEATURE(F) Install##F();
    HALVORAN_JOURNEY_FEATURES(HALVORAN_INSTALL_JOURNEY_FEATURE)
#undef HALVORAN_INSTALL_JOURNEY_FEATURE
}

}  // namespace Halvoran
