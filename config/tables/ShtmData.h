#pragma once
// Settings of the fairyland's fourth part; kept with the table although no query reads them.
#include <cstdint>

namespace Halvoran::Config {

class FieldVisitor;

struct ShtmData {
    int32_t Id = 0;
    int32_t AreaCount = 1;
    double Speed = 1;

    void Visit(FieldVisitor& v);
};

}  // namespace Halvoran::Config
