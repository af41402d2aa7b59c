/*
 * Builds attribute entries from three kinds of config row, adds up their value and turns it into
 * display text. Both ranged constructors roll once, and the result stays in value from then on.
 * GetEntryDesc takes the total from GetRealValue and passes it to the static FormatEntryText,
 * which needs no entry and so can format other values in the same style.
 */
#include "game/cultivation/EntryLogic.h"

#include <cmath>

#include "config/model/EntryData.h"
#include "config/tables/ExtraEntryTemplateData.h"
#include "config/tables/RangeEntryData.h"
#include "engine/io/Random.h"
#include "engine/save/Archive.h"
#include "engine/save/TypeRegistry.h"
#include "game/core/GameMgr.h"
#include "game/items/ItemEnum.h"
#include "game/player/PlayerLogic.h"

namespace Halvoran {

EntryLogic::EntryLogic(const Config::EntryData& data)
    : attrType(data.AttrType), value(data.Value), isPercent(data.IsPercent) {}

EntryLogic::EntryLogic(const Config::RangeEntryData& data)
    : attrType(data.AttrType),
      value(engine::Random::Range(data.MinValue, data.MaxValue)),
      isPercent(data.IsPercent) {}

EntryLogic::EntryLogic(const Config::ExtraEntryTemplateData& data)
    : attrType(data.AttrType),
      value(engine::Random::Range(data.BaseMinValue, data.BaseMaxValue)),
      isPercent(data.IsPercent),
      extraTemplateId(data.Id) {
    // A roll such as 0.004 becomes 1 or -1 with even odds, so the final value can lie outside the
    // template's range.
    if (std::fabs(value) < 0.01) value = engine::Random::value() < 0.5f ? 1 : -1;
}

float EntryLogic::GetRoundByAttr(Config::AttributeType, float value) {
    return std::ceil(value);
}

double EntryLogic::GetRealValue(bool isPetEntry) const {
    double real = GetRealValue();
    // Zero and negative totals skip the bonus, so a pet's penalty never grows. A total of 10 with
    // a bonus of 20 gives 10 * 1.2 = 12.
    if (!isPetEntry || real <= 0) return real;
    const auto& player = PlayerLogic::Current();
    const double bonus = player ? static_cast<double>(player->PetEffectAddValuePercent()) : 0;
    return real * (1 + bonus / 100);
}

std::string EntryLogic::GetEntryDesc(bool isPetEntry) const {
    return FormatEntryText(attrType, GetRealValue(isPetEntry), isPercent, true);
}

std::string EntryLogic::FormatEntryText(Config::AttributeType type, double shown, bool isPercent,
                                        bool decimals) {
    std::string text = ItemEnum::GetAttrName(type);
    if (shown >= 0) text += "+";
    text += GameMgr::GetValueChineseString(shown, decimals, 2);
    if (isPercent) text += "%";
    return text;
}

void EntryLogic::Serialize(engine::save::Archive& ar) {
    ar.Field("attrType", attrType);
    // The roll itself is saved, because building the entry from its row again would draw another
    // number.
    ar.Field("value", value);
    ar.Field("isPercent", isPercent);
    ar.Field("extraTemplateId", extraTemplateId);
    ar.Field("extraValue", extraValue);
}

}  // namespace Halvoran

ENGINE_SAVE_REGISTER(Halvoran::EntryLogic, "EntryLogic")
