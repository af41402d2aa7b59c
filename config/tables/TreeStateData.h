#pragma once
// What one state of a spirit tree does, and for how long.
#include "config/tables/TreeEnums.h"

namespace Halvoran::Config {

class FieldVisitor;

struct TreeStateData {
    TreeStateType Type = TreeStateType::Health;
    float Value = 0;
    bool IsDuration = false;
    float Duration = 0;

    void Visit(FieldVisitor& v);
};

}  // namespace Halvoran::Config
