/*
 * Declares the earth table, which keeps two separate lists: the EarthData rows held by BaseConfig,
 * and the element kinds held beside them. Both the table and its rows override an inherited Visit.
 */
#pragma once
// The kinds of earth and the element kinds of earth.
#include <cstdint>
#include <vector>

#include "config/model/BaseConfig.h"
#include "config/model/ConfigType.h"
#include "config/tables/HomeEnums.h"

namespace Halvoran::Config {

struct EarthData : ItemData {
    int32_t Quality = 0;
    int32_t Max = 0;
    float Addition = 0;
    void Visit(FieldVisitor& v) override;
};

// Not an ItemData: it is held by value and its Visit is not virtual.
struct EarthElement {
    ElementType EleType = ElementType::Gold;
    void Visit(FieldVisitor& v);
};

class EarthConfig : public BaseConfig<EarthData> {
public:
    static constexpr ConfigType kConfigType = ConfigType::EarthConfig;
    std::vector<EarthElement> EarthElements;
    void Visit(FieldVisitor& v) override;
};

}  // namespace Halvoran::Config
