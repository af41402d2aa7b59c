#pragma once
// A range of values, in percent when IsPercent.

namespace Halvoran::Config {

class FieldVisitor;

struct RangeData {
    float Min = 0;
    float Max = 0;
    bool IsPercent = false;

    void Visit(FieldVisitor& v);
};

}  // namespace Halvoran::Config
