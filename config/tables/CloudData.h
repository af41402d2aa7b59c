#pragma once
// One cloud level (a heaven of the realm ladder): its name, the names of the practice levels within
// it (indexed by practice level) and the event graph played when it is completed.
#include <cstdint>
#include <string>
#include <vector>

namespace Halvoran::Config {

class FieldVisitor;

struct CloudData {
    int32_t Lv = 0;
    std::string CloudName;
    std::vector<std::string> PracticeLvNames;
    std::string CloudEndEventGuid;

    void Visit(FieldVisitor& v);
};

}  // namespace Halvoran::Config
