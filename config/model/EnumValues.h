#pragma once
// Member names and full value lists of the table enumerations (those declared with HALVORAN_CONFIG_ENUM),
// for table checks and messages.
#include <cstddef>
#include <string>
#include <vector>

#include "config/model/EnumNames.h"

namespace Halvoran::Config::EnumValues {

// Empty for a value that is no member.
template <typename E>
std::string NameOf(E value) {
    return std::string(EnumNamesOf(value).NameOf(static_cast<int>(value)));
}

template <typename E>
std::vector<E> AllOf() {
    std::vector<E> all;
    for (std::size_t i = 0; i < EnumNamesOf(E{}).Names().size(); ++i) all.push_back(static_cast<E>(i));
    return all;
}

}  // namespace Halvoran::Config::EnumValues
