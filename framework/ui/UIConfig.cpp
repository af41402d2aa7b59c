#include "framework/ui/UIConfig.h"

// Registered under its full type name when it wakes (ComponentConfig), which is how the game-layer start
// finds it.
