#pragma once
// The description text of arts of one quality.
#include <string>

#include "config/model/ConfigEnums.h"

namespace Halvoran::Config {

class FieldVisitor;

struct XinfaDescData {
    ItemQuality Quality = ItemQuality::White;
    std::string Desc;

    void Visit(FieldVisitor& v);
};

}  // namespace Halvoran::Config
