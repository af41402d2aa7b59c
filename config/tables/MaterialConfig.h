#pragma once
// The materials, drawn by player level and kind, and the items each practice level's advance costs.
#include <cstdint>
#include <vector>

#include "config/model/BaseConfig.h"
#include "config/model/ConfigEnums.h"
#include "config/model/ConfigType.h"
#include "config/model/NormalBaseConfig.h"

namespace Halvoran::Config {

struct MaterialData : ItemData {
    Config::MaterialType MaterialType = Config::MaterialType::Pneuma;
    double Years = 0;
    int32_t MinLv = 0;
    int32_t MaxLv = 0;
    std::vector<int32_t> UsedLv;
    void Visit(FieldVisitor& v) override;
};

class MaterialConfig : public BaseConfig<MaterialData> {
public:
    static constexpr ConfigType kConfigType = ConfigType::MaterialConfig;
};

// A herb of at least HerbYears, or a material, that an advance consumes.
struct UpgradeMaterial {
    bool IsHerb = false;
    float HerbYears = 0;
    int32_t MaterialId = 0;
    int32_t NeedCount = 1;
    void Visit(FieldVisitor& v);
};

struct UpgradeData {
    int32_t Lv = 0;
    bool TriggerSurvive = false;
    std::vector<UpgradeMaterial> Materials;
    void Visit(FieldVisitor& v);
};

class UpgradeConfig : public NormalBaseConfig<UpgradeData> {
public:
    static constexpr ConfigType kConfigType = ConfigType::UpgradeConfig;
};

}  // namespace Halvoran::Config
