#pragma once
// A reference to an event row by its id.
#include <cstdint>

namespace Halvoran::Config {

class FieldVisitor;

struct EventTriggerData {
    int32_t Id = 0;
    void Visit(FieldVisitor& v);
};

}  // namespace Halvoran::Config
