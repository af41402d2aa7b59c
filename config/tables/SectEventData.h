#pragma once
// One yearly sect event: its state text for the building panel, its note text and its effects.
#include <cstdint>
#include <string>
#include <vector>

#include "config/tables/SectEffect.h"

namespace Halvoran::Config {

class FieldVisitor;

struct SectEventData {
    int32_t Id = 0;
    std::string State;
    std::string Desc;
    std::vector<SectEffect> SectEffects;

    void Visit(FieldVisitor& v);
};

}  // namespace Halvoran::Config
