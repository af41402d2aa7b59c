#pragma once
// One super entry of a super equipment, made from its entry row.
#include <cstdint>

namespace engine::save {
class Archive;
}
namespace Halvoran::Config {
struct SEquipEntryData;
}

namespace Halvoran {

class SEquipEntryLogic {
public:
    SEquipEntryLogic() = default;

    int32_t Id() const { return id; }

    void Init(const Config::SEquipEntryData& row);

    void Serialize(engine::save::Archive& ar);

private:
    int32_t id = 0;
};

}  // namespace Halvoran
