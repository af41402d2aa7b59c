/*
 * Expands the feature list into one registration call per entry.
 */
#include "game/Features.h"

namespace Halvoran {

void Features::RegisterAll() {
#define HALVORAN_REGISTER_GAME_FEATURE(F) Register##F();
    HALVORAN_GAME_FEATURES(HALVORAN_REGISTER_GAME_FEATURE)
#undef HALVORAN_REGISTER_GAME_FEATURE
}

}  // namespace Halvoran
