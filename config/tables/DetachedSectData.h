#pragma once
// The name and description of a hidden sect.
#include <string>

namespace Halvoran::Config {

class FieldVisitor;

struct DetachedSectData {
    std::string Name;
    std::string Desc;

    void Visit(FieldVisitor& v);
};

}  // namespace Halvoran::Config
