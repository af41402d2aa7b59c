#pragma once
// One extra entry template: its attribute, the range of its base value and its level steps.
#include <cstdint>
#include <string>
#include <vector>

#include "config/model/ConfigEnums.h"
#include "config/tables/ExtraTemplateRange.h"

namespace Halvoran::Config {

class FieldVisitor;

struct ExtraEntryTemplateData {
    int32_t Id = 0;
    std::string Desc;
    AttributeType AttrType = AttributeType::Atk;
    float BaseMinValue = 0;
    float BaseMaxValue = 0;
    bool IsPercent = false;
    std::vector<ExtraTemplateRange> Ranges;

    void Visit(FieldVisitor& v);
};

}  // namespace Halvoran::Config
