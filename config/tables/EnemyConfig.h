/*
 * Declares the enemy table directly on ConfigTable, so it holds and visits its own row list
 * instead of taking one from BaseConfig.
 */
#pragma once
// The enemy table: the plain enemies.
#include <memory>
#include <vector>

#include "config/model/ConfigTable.h"
#include "config/model/ConfigType.h"
#include "config/tables/EnemyItemData.h"

namespace Halvoran::Config {

class EnemyConfig : public ConfigTable {
public:
    static constexpr ConfigType kConfigType = ConfigType::EnemyConfig;

    // Rows are shared, so a row someone still holds outlives the table.
    std::vector<std::shared_ptr<EnemyItemData>> EnemyDatas;

    void Visit(FieldVisitor& v) override;
};

}  // namespace Halvoran::Config
