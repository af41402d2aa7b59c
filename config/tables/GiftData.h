#pragma once
// What a gift of one item quality does for a partner's favourability, and how many such gifts count.
#include <cstdint>
#include <string>

#include "config/model/ConfigEnums.h"

namespace Halvoran::Config {

class FieldVisitor;

struct GiftData {
    int32_t Id = 0;
    std::string Name;
    ItemQuality Quality = ItemQuality::White;
    float AddFavorability = 0;
    int32_t UsefulGiveTimes = 0;

    void Visit(FieldVisitor& v);
};

}  // namespace Halvoran::Config
