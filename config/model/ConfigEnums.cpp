/*
 * Supplies the ValueType name list, built once on the first call.
 */
#include "config/model/ConfigEnums.h"

namespace Halvoran {

const Config::EnumNames& EnumNamesOf(ValueType) {
    static const Config::EnumNames names("ValueType", "Int, Float, Double, Long, BigInt");
    return names;
}

}  // namespace Halvoran
