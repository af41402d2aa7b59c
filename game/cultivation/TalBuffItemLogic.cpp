#include "game/cultivation/TalBuffItemLogic.h"

#include "engine/save/TypeRegistry.h"

ENGINE_SAVE_REGISTER(Halvoran::TalBuffItemLogic, "TalBuffItemLogic")
