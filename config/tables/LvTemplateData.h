#pragma once
// One possible level difference of a template's characters to the player, with its weight.
#include <cstdint>

namespace Halvoran::Config {

class FieldVisitor;

struct LvTemplateData {
    float Rate = 1;
    int32_t Value = 0;

    void Visit(FieldVisitor& v);
};

}  // namespace Halvoran::Config
