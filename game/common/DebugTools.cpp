/*
 * Holds one flag for the whole process, off until SetEnabled changes it.
 */
#include "game/common/DebugTools.h"

namespace Halvoran::DebugTools {

namespace {
bool gEnabled = false;
}

bool Enabled() {
    return gEnabled;
}

void SetEnabled(bool enabled) {
    gEnabled = enabled;
}

}  // namespace Halvoran::DebugTools
