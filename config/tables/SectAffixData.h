#pragma once
// The entry of one attribute at one sect grade; its Names are the fragments of a sect's name
// that go with the entry.
#include "config/model/ConfigEnums.h"
#include "config/model/XinfaAffixData.h"

namespace Halvoran::Config {

struct SectAffixData : XinfaAffixData {
    Config::SectLv SectLv = Config::SectLv::Five;

    void Visit(FieldVisitor& v);
};

}  // namespace Halvoran::Config
