#pragma once
// One named favour band, beginning at MinValue.
#include <cstdint>
#include <string>

namespace Halvoran::Config {

class FieldVisitor;

struct FavorabilityData {
    int32_t Lv = 0;
    float MinValue = 0;
    std::string Name;

    void Visit(FieldVisitor& v);
};

}  // namespace Halvoran::Config
