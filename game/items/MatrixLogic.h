#pragma once
// The home's formation, held by the home record: which speed it raises, by how much and its level.
#include <cstdint>

#include "game/items/ItemLogic.h"
#include "game/items/MatrixAttr.h"

namespace Halvoran {

struct MatrixData;

class MatrixLogic : public ItemLogic {
public:
    MatrixLogic() = default;

    MatrixAttr AttrType() const { return attrType; }
    void SetAttrType(MatrixAttr v) { attrType = v; }
    double Value() const { return value; }
    void SetValue(double v) { value = v; }
    bool IsPercent() const { return isPercent; }
    void SetIsPercent(bool v) { isPercent = v; }
    int32_t Lv() const { return lv; }
    void SetLv(int32_t v) { lv = v; }

    using ItemLogic::Init;
    void Init(const MatrixData& data);

    void Serialize(engine::save::Archive& ar) override;

private:
    MatrixAttr attrType = MatrixAttr::GatherQiSpeed;
    double value = 0;
    bool isPercent = false;
    int32_t lv = 0;
};

}  // namespace Halvoran
