#pragma once
// One card tag: a title shown on the card, with its description.
#include <cstdint>
#include <string>

namespace Halvoran::Config {

class FieldVisitor;

struct CardTagItemData {
    int32_t Id = 0;
    bool IsRoleLimit = false;
    std::string Name;
    std::string Desc;

    void Visit(FieldVisitor& v);
};

}  // namespace Halvoran::Config
