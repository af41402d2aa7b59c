#pragma once
// What the home window rebuilds its plots from: the plot ids (1 to 9) and the equipment whose home they
// belong to.
#include <cstdint>
#include <vector>

namespace Halvoran {

class EarthAreaPara {
public:
    const std::vector<int32_t>& Ids() const { return ids; }
    int32_t EquipId() const { return equipId; }

    // Copies the list; no list gives no ids.
    EarthAreaPara& SetIds(const std::vector<int32_t>* list);
    EarthAreaPara& SetIds(const std::vector<int32_t>& list) { return SetIds(&list); }
    EarthAreaPara& SetEquipId(int32_t id);

private:
    std::vector<int32_t> ids;
    int32_t equipId = -1;
};

}  // namespace Halvoran
