#pragma once
// An affix table of arts (the first and the second affix tables share this class).
#include <string>
#include <vector>

#include "config/model/ConfigTable.h"
#include "config/model/ConfigType.h"
#include "config/model/XinfaData.h"

namespace Halvoran::Config {

class XinfaConfig : public ConfigTable {
public:
    std::vector<XinfaData> GongfaDatas;

    void Visit(FieldVisitor& v) override;
};

}  // namespace Halvoran::Config
