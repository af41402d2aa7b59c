#pragma once
// How many vice or extra attributes an art of one quality draws.
#include <cstdint>

#include "config/model/ConfigEnums.h"

namespace Halvoran::Config {

class FieldVisitor;

struct EntryCountForQua {
    ItemQuality Quality = ItemQuality::White;
    int32_t MinCount = 0;
    int32_t MaxCount = 0;

    void Visit(FieldVisitor& v);
};

}  // namespace Halvoran::Config
