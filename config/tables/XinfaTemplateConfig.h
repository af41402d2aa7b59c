#pragma once
// The art templates, drawn by weight for a new art.
#include <vector>

#include "config/model/ConfigTable.h"
#include "config/model/ConfigType.h"
#include "config/tables/XinfaTemplateData.h"

namespace Halvoran::Config {

class XinfaTemplateConfig : public ConfigTable {
public:
    static constexpr ConfigType kConfigType = ConfigType::XinfaTemplateConfig;
    std::vector<XinfaTemplateData> Datas;

    void Visit(FieldVisitor& v) override;
};

}  // namespace Halvoran::Config
