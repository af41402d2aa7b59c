#pragma once
// A named weight.
#include <string>

namespace Halvoran::Config {

class FieldVisitor;

struct RateNameData {
    std::string Name;
    float Rate = 0;

    void Visit(FieldVisitor& v);
};

}  // namespace Halvoran::Config
