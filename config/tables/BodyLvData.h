#pragma once
// One body level: its increase factor, the cost of rising from it and its cap at a practice level.
#include <cstdint>

namespace Halvoran::Config {

class FieldVisitor;

struct BodyLvData {
    int32_t BodyLv = 0;
    double Value = 0;
    double UpgradeNeed = 0;
    bool IsLvLimit = false;
    int32_t PracticeLv = 0;

    void Visit(FieldVisitor& v);
};

}  // namespace Halvoran::Config
