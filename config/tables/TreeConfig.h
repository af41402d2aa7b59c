#pragma once
// The kinds of spirit tree and the tree's level ladder, in ascending order (the last is the highest).
#include <vector>

#include "config/model/ConfigType.h"
#include "config/model/NormalBaseConfig.h"
#include "config/tables/TreeData.h"
#include "config/tables/TreeLvData.h"

namespace Halvoran::Config {

class TreeConfig : public NormalBaseConfig<TreeData> {
public:
    static constexpr ConfigType kConfigType = ConfigType::TreeConfig;

    std::vector<TreeLvData> TreeLvDatas;

    void Visit(FieldVisitor& v) override;
};

}  // namespace Halvoran::Config
