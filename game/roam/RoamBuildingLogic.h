#pragma once
// A building of the roaming map that the player holds: which row it came from, the name it was given
// when made, whether it has been visited and what a visit costs.
#include <cstdint>
#include <string>

#include "config/tables/RoamEnums.h"

namespace engine::save {
class Archive;
}

namespace Halvoran {

namespace Config {
struct RoamBuildingData;
}

using Config::RoamBuildType;
using Config::RoamType;

class RoamBuildingLogic {
public:
    RoamBuildingLogic() = default;
    virtual ~RoamBuildingLogic() = default;

    int32_t Id() const { return id; }
    void SetId(int32_t v) { id = v; }
    const std::string& Name() const { return name; }
    void SetName(std::string v) { name = std::move(v); }
    bool HasRoamed() const { return hasRoamed; }
    void SetHasRoamed(bool v) { hasRoamed = v; }
    RoamBuildType Type() const { return type; }
    void SetType(RoamBuildType v) { type = v; }
    int32_t Consume() const { return consume; }
    void SetConsume(int32_t v) { consume = v; }
    RoamType GetRoamType() const { return roamType; }
    void SetRoamType(RoamType v) { roamType = v; }

    void Init(const Config::RoamBuildingData& row, RoamType t);
    // A front name drawn from all but the last of two or more (the one of a single), then the base name;
    // empty without a row.
    static std::string GetBuildingName(const Config::RoamBuildingData* row);

    virtual void Serialize(engine::save::Archive& ar);

private:
    int32_t id = 0;
    std::string name;
    bool hasRoamed = false;
    RoamBuildType type = RoamBuildType::HeavenPool;
    int32_t consume = 0;
    RoamType roamType = RoamType::Normal;
};

}  // namespace Halvoran
