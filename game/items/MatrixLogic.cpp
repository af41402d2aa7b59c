/*
 * Copies a formation's row into the item and saves its own fields after the base item's.
 */
#include "game/items/MatrixLogic.h"

#include "engine/save/Archive.h"
#include "engine/save/TypeRegistry.h"
#include "game/items/MatrixData.h"

namespace Halvoran {

void MatrixLogic::Init(const MatrixData& data) {
    ItemLogic::Init(data);
    attrType = data.AttrType;
    value = data.Value;
    isPercent = data.IsPercent;
    // The level does not come from the row: Init always starts it at 0.
    lv = 0;
}

void MatrixLogic::Serialize(engine::save::Archive& ar) {
    ItemLogic::Serialize(ar);
    ar.Field("attrType", attrType);
    ar.Field("value", value);
    ar.Field("isPercent", isPercent);
    ar.Field("lv", lv);
}

}  // namespace Halvoran

ENGINE_SAVE_REGISTER(Halvoran::MatrixLogic, "MatrixLogic")
