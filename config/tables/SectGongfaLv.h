#pragma once
// One quality of the combat arts a sect teaches, with its weight.
#include "config/model/ConfigEnums.h"

namespace Halvoran::Config {

class FieldVisitor;

struct SectGongfaLv {
    ItemQuality GongfaLv = ItemQuality::White;
    float Weight = 0;

    void Visit(FieldVisitor& v);
};

}  // namespace Halvoran::Config
