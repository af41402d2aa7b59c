/*
 * Hands the option's kind to a visitor; derived effects can override Visit.
 */
#include "config/tables/OptionEffectData.h"

#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {

void OptionEffectData::Visit(FieldVisitor& v) {
    Field(v, "OptionType", OptionType);
}

}  // namespace Halvoran::Config
