#pragma once
// The home's reiki level: what holding reiki costs a year, how many herb years a paid year gives, and how
// much one addition must reach to raise the reiki quality. Saved inside the home.
#include <cstdint>

namespace engine::save {
class Archive;
}
namespace Halvoran::Config {
struct ReikiLvData;
}

namespace Halvoran {

class ReikiLvLogic {
public:
    ReikiLvLogic() = default;
    virtual ~ReikiLvLogic() = default;

    int32_t Id() const { return id; }
    double UpgradeNeed() const { return upgradeNeed; }
    float GatherQiPerYear() const { return gatherQiPerYear; }
    double CostQiPerYear() const { return costQiPerYear; }

    void Init(const Config::ReikiLvData& row);
    // Takes the numbers of the level row of that id; without such a row the level stays as it is.
    void SetLogicByQua(int quality);

    virtual void Serialize(engine::save::Archive& ar);

private:
    int32_t id = 0;
    double upgradeNeed = 0;
    float gatherQiPerYear = 0;
    double costQiPerYear = 0;
};

}  // namespace Halvoran
