#pragma once
// A level step of an extra entry template: the value from that level on.
#include <cstdint>

namespace Halvoran::Config {

class FieldVisitor;

struct ExtraTemplateRange {
    float Min = 0;
    bool IsPercent = false;
    int32_t Lv = 0;

    void Visit(FieldVisitor& v);
};

}  // namespace Halvoran::Config
