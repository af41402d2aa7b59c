#pragma once
// One element of a home formation with its shown name.
#include <string>

#include "config/tables/HomeEnums.h"

namespace Halvoran {

struct MatrixElement {
    Config::ElementType EleType = Config::ElementType::Gold;
    std::string Name;
};

}  // namespace Halvoran
