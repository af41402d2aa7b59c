#pragma once
// An art template: its weight among the templates and how it scales the art's entries.
#include <cstdint>
#include <string>
#include <vector>

#include "config/tables/EntryAdditionData.h"

namespace Halvoran::Config {

class FieldVisitor;

struct XinfaTemplateData {
    int32_t Id = 0;
    std::string Name;
    float Rate = 1;
    std::vector<EntryAdditionData> EntryAddRates;

    void Visit(FieldVisitor& v);
};

}  // namespace Halvoran::Config
