#include "game/fishing/LakePearlLogic.h"

#include "engine/save/TypeRegistry.h"

ENGINE_SAVE_REGISTER(Halvoran::LakePearlLogic, "LakePearlLogic")
