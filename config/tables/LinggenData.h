#pragma once
// One spirit-root level: how many arts it lets a character learn, the cost of rising from it and its
// cap at a practice level.
#include <cstdint>

namespace Halvoran::Config {

class FieldVisitor;

struct LinggenData {
    int32_t Lv = 0;
    int32_t CanLearn = 0;
    double UpgradeNeed = 0;
    bool IsLvLimit = false;
    int32_t PracticeLv = 0;

    void Visit(FieldVisitor& v);
};

}  // namespace Halvoran::Config
