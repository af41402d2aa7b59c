#pragma once
// The experience needed to advance from one practice level, before the cloud-level factor.
#include <cstdint>

namespace Halvoran::Config {

class FieldVisitor;

struct PracticeLvData {
    int32_t HighLv = 0;
    double UpgradeNeed = 0;

    void Visit(FieldVisitor& v);
};

}  // namespace Halvoran::Config
