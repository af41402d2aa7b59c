/*
 * Builds an argument's placeholder from its index, so that Index 2 gives {2}, and visits that
 * index.
 */
#include "config/tables/BaseArgs.h"

#include "config/model/FieldVisitor.h"

namespace Halvoran::Config {

std::string BaseArgs::GetTitle() const {
    return "{" + std::to_string(Index) + "}";
}

void BaseArgs::Visit(FieldVisitor& v) {
    Field(v, "Index", Index);
}

}  // namespace Halvoran::Config
