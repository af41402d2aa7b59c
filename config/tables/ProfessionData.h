#pragma once
// One profession: its weight when a profession is drawn and its bonus in the apotheosis mode. Its Id
// is also a character's card type.
#include <cstdint>
#include <string>

namespace Halvoran::Config {

class FieldVisitor;

struct ProfessionData {
    int32_t Id = 0;
    std::string Name;
    float Rate = 0;
    float ApoAdd = 0;

    void Visit(FieldVisitor& v);
};

}  // namespace Halvoran::Config
