#pragma once
// The attribute groups of arts, how many vice and extra attributes each quality draws, the chances
// that an advance adds a pending entry, and the vice entry rows.
#include <memory>
#include <string>
#include <vector>

#include "config/model/ConfigTable.h"
#include "config/model/ConfigType.h"
#include "config/tables/EntryCountForQua.h"
#include "config/tables/XinfaEntryData.h"

namespace Halvoran::Config {

class XinfaAffixConfig : public ConfigTable {
public:
    static constexpr ConfigType kConfigType = ConfigType::XinfaAffixConfig;
    std::vector<AttributeType> BattleAttrs;
    std::vector<AttributeType> EarningsAttrs;
    std::vector<AttributeType> PracticeAttrs;
    std::vector<AttributeType> MainAttrs;
    std::vector<AttributeType> ViceAttrs;
    std::vector<AttributeType> ExtraAttrs;
    std::vector<EntryCountForQua> ViceCountForQuas;
    std::vector<EntryCountForQua> ExtraCountForQuas;
    float AddViceEntryRate = 0;
    float AddExtraEntryRate = 0;
    std::vector<std::shared_ptr<XinfaEntryData>> EntryDatas;
    std::vector<std::string> NormalNames;
    std::vector<std::string> AffixNameHelpLib;

    void Visit(FieldVisitor& v) override;
};

}  // namespace Halvoran::Config
