#include "game/home/ElixirLogic.h"

#include <algorithm>

#include "config/tables/ElixirConfig.h"
#include "engine/save/Archive.h"
#include "engine/save/TypeRegistry.h"

namespace Halvoran {

void ElixirLogic::Init(const Config::ElixirData& row, float age) {
    ItemLogic::Init(row);
    type = Config::ItemType::Elixir;
    years = std::max(age, 1.0f);
}

void ElixirLogic::Serialize(engine::save::Archive& ar) {
    HasSameAttrItemLogic::Serialize(ar);
    ar.Field("years", years);
}

}  // namespace Halvoran

ENGINE_SAVE_REGISTER(Halvoran::ElixirLogic, "ElixirLogic")
