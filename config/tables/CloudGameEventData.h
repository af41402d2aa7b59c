#pragma once
// The event graph of a cloud game, by the cloud level it belongs to.
#include <cstdint>
#include <string>

namespace Halvoran::Config {

class FieldVisitor;

struct CloudGameEventData {
    int32_t CloudLv = 0;
    std::string CloudGameEventGuid;

    void Visit(FieldVisitor& v);
};

}  // namespace Halvoran::Config
