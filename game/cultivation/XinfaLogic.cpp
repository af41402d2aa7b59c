#include "game/cultivation/XinfaLogic.h"

#include "engine/save/Archive.h"
#include "engine/save/TypeRegistry.h"

namespace Halvoran {

void XinfaLogic::Init(Config::ItemQuality artQuality, Config::StandPoint, const std::string&) {
    type = Config::ItemType::Xinfa;
    quality = artQuality;
}

// The entries that decide the band come with the cultivation features; an art without entries is in band 0.
int32_t XinfaLogic::GetIconLastNum() const { return 0; }

// Learning comes with the learning panel; using the book spends one.
void XinfaLogic::Use() { ItemLogic::Use(); }

void XinfaLogic::Load() { ItemLogic::Load(); }

void XinfaLogic::Serialize(engine::save::Archive& ar) {
    ItemLogic::Serialize(ar);
    ar.Field("iconId", iconId);
}

}  // namespace Halvoran

ENGINE_SAVE_REGISTER(Halvoran::XinfaLogic, "XinfaLogic")
