#pragma once
// The row of a home formation: the item row plus what it speeds up and by how much.
#include "config/model/ItemData.h"
#include "game/items/MatrixAttr.h"

namespace Halvoran {

struct MatrixData : Config::ItemData {
    MatrixAttr AttrType = MatrixAttr::GatherQiSpeed;
    float Value = 0;
    bool IsPercent = false;
};

}  // namespace Halvoran
