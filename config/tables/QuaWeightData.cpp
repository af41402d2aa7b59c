/*
 * Hands a weight and the list of qualities it stands for to a field visitor.
 */
#include "config/tables/QuaWeightData.h"

#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {

void QuaWeightData::Visit(FieldVisitor& v) {
    Field(v, "Weight", Weight);
    Field(v, "BuffQualities", BuffQualities);
}

}  // namespace Halvoran::Config
