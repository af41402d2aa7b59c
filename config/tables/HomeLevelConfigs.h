#pragma once
// The home's spirit-energy levels and the furnace's refining rates by player level: tables of one
// plain list each.
#include <cstdint>
#include <vector>

#include "config/model/ConfigTable.h"
#include "config/model/ConfigType.h"

namespace Halvoran::Config {

class FieldVisitor;

struct ReikiLvData {
    int32_t Id = 0;
    double UpgradeNeed = 0;
    float GatherQiPerYear = 0;
    double CostQiPerYear = 0;
    void Visit(FieldVisitor& v);
};

class ReikiLvConfig : public ConfigTable {
public:
    static constexpr ConfigType kConfigType = ConfigType::ReikiLvConfig;
    std::vector<ReikiLvData> Datas;
    void Visit(FieldVisitor& v) override;
};

// The refining rate in percent at player level Lv.
struct FurnaceData {
    int32_t Lv = 0;
    float MinRate = 1;
    float MaxRate = 1;
    void Visit(FieldVisitor& v);
};

class FurnaceConfig : public ConfigTable {
public:
    static constexpr ConfigType kConfigType = ConfigType::FurnaceConfig;
    std::vector<FurnaceData> Datas;
    void Visit(FieldVisitor& v) override;
};

}  // namespace Halvoran::Config
