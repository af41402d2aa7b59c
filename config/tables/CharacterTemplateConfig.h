/*
 * Keeps the character templates by value in one vector, so queries can hand out plain pointers to
 * its rows, which growing the vector would invalidate.
 */
#pragma once
// The templates of non-player characters.
#include <vector>

#include "config/model/ConfigTable.h"
#include "config/model/ConfigType.h"
#include "config/tables/CharacterTemplateData.h"

namespace Halvoran::Config {

class CharacterTemplateConfig : public ConfigTable {
public:
    static constexpr ConfigType kConfigType = ConfigType::CharacterTemplateConfig;
    std::vector<CharacterTemplateData> Datas;

    void Visit(FieldVisitor& v) override;
};

}  // namespace Halvoran::Config
