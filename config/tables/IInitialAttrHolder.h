#pragma once
// What the growth queries read of a character: its starting values by attribute (the character
// model's initialAttr map, whose first element is the starting value). The character model
// implements it.
#include <vector>

#include "config/model/ConfigEnums.h"

namespace Halvoran::Config {

class IInitialAttrHolder {
public:
    virtual ~IInitialAttrHolder() = default;
    // The character's starting values of the attribute; null when it has none.
    virtual const std::vector<double>* FindInitialAttr(AttributeType type) const = 0;
};

}  // namespace Halvoran::Config
