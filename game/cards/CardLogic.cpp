#include "game/cards/CardLogic.h"

#include "engine/save/Archive.h"
#include "engine/save/TypeRegistry.h"
#include "game/character/CharacterLogic.h"

namespace Halvoran {

void CardLogic::InitAimRole(const CharacterLogic& c) {
    SetName(c.Name());
    SetType(Config::ItemType::Card);
    roleIamgePath =
        "JueSe" + std::to_string(static_cast<int>(c.CharacterSex())) + "_" + std::to_string(c.HeadSymbol());
}

void CardLogic::Serialize(engine::save::Archive& ar) {
    ItemLogic::Serialize(ar);
    ar.Field("roleIamgePath", roleIamgePath);
}

}  // namespace Halvoran

ENGINE_SAVE_REGISTER(Halvoran::CardLogic, "CardLogic")
