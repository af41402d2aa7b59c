#pragma once
// A material: using it grants the player cultivation years of experience.
#include <string>

#include "game/items/ItemLogic.h"

namespace Halvoran::Config {
struct MaterialData;
}

namespace Halvoran {

class MaterialLogic : public ItemLogic {
public:
    MaterialLogic() = default;

    double Years() const { return years; }
    void SetYears(double v) { years = v; }

    using ItemLogic::Init;
    void Init(const Config::MaterialData& data);
    // The description: the row's text with the names of the practice levels the material serves.
    void SetDesc(const Config::MaterialData& data);

    using ItemLogic::Use;
    engine::Task<> Use(bool isBatchUse) override;
    void Load() override;

    void Serialize(engine::save::Archive& ar) override;

private:
    double years = 0;
};

}  // namespace Halvoran
