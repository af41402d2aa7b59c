#pragma once
// One attribute entry: which attribute, by how much, and whether as a percentage.
#include "config/model/ConfigEnums.h"

namespace Halvoran::Config {

class FieldVisitor;

struct EntryData {
    AttributeType AttrType = AttributeType::Atk;
    float Value = 0;
    bool IsPercent = false;

    void Visit(FieldVisitor& v);
};

}  // namespace Halvoran::Config
