/*
 * Visits one event effect; its kind is marked required, its amount and rewards are not.
 */
#include "config/tables/TreeEventBuffData.h"

#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {

void TreeEventBuffData::Visit(FieldVisitor& v) {
    Field(v, "Type", Type, Need::Required);
    Field(v, "Value", Value);
    Field(v, "Rewards", Rewards);
}

}  // namespace Halvoran::Config
