#pragma once
// One line of dialogue and the side of the role that speaks it.
#include <string>

namespace Halvoran::Config {

class FieldVisitor;

struct SocialWords {
    bool IsLeftRole = false;
    std::string Words;

    void Visit(FieldVisitor& v);
};

}  // namespace Halvoran::Config
