/*
 * Holds the card tags as a plain list of values on ConfigTable itself, so the table has to visit
 * its own list.
 */
#pragma once
// The card tags.
#include <vector>

#include "config/model/ConfigTable.h"
#include "config/model/ConfigType.h"
#include "config/tables/CardTagItemData.h"

namespace Halvoran::Config {

class CardTagConfig : public ConfigTable {
public:
    static constexpr ConfigType kConfigType = ConfigType::CardTagConfig;
    std::vector<CardTagItemData> CardTagItemDatas;

    void Visit(FieldVisitor& v) override;
};

}  // namespace Halvoran::Config
