#include "game/cultivation/EntryLogic.h"

#include "config/model/EntryData.h"
#include "engine/save/Archive.h"
#include "engine/save/TypeRegistry.h"
#include "game/core/GameMgr.h"
#include "game/items/ItemEnum.h"
#include "game/player/PlayerLogic.h"

namespace Halvoran {

EntryLogic::EntryLogic(const Config::EntryData& data)
    : attrType(data.AttrType), value(data.Value), isPercent(data.IsPercent) {}

double EntryLogic::GetRealValue(bool isPetEntry) const {
    double real = GetRealValue();
    if (!isPetEntry || real <= 0) return real;
    const auto& player = PlayerLogic::Current();
    const double bonus = player ? static_cast<double>(player->PetEffectAddValuePercent()) : 0;
    return real * (1 + bonus / 100);
}

std::string EntryLogic::GetEntryDesc() const {
    double real = GetRealValue();
    std::string text = ItemEnum::GetAttrName(attrType);
    if (real >= 0) text += "+";
    text += GameMgr::GetValueChineseString(real, false, 0);
    if (isPercent) text += "%";
    return text;
}

void EntryLogic::Serialize(engine::save::Archive& ar) {
    ar.Field("attrType", attrType);
    ar.Field("value", value);
    ar.Field("isPercent", isPercent);
    ar.Field("extraTemplateId", extraTemplateId);
    ar.Field("extraValue", extraValue);
}

}  // namespace Halvoran

ENGINE_SAVE_REGISTER(Halvoran::EntryLogic, "EntryLogic")
