#pragma once
// The player's lake pearl, the fishing tool that keeps the caught fish: its level, and the capacity, bait
// count and name of that level's row (copies taken again from the table after every load). It takes one
// bag slot while the player holds it.
#include <cstdint>
#include <string>

#include "game/items/ItemLogic.h"

namespace Halvoran::Config {
struct LakePearlToolData;
}

namespace Halvoran {

class LakePearlLogic : public ItemLogic {
public:
    LakePearlLogic() = default;

    int32_t Lv() const { return lv; }
    int32_t Capacity() const { return capacity; }
    // The name of the level's row, kept in the item's own name.
    const std::string& Name() const { return name; }
    int32_t BaitCount() const { return baitCount; }

    void Init(const Config::LakePearlToolData& row);
    using ItemLogic::Init;
    // To the next level's row; nothing without one. The caller pays.
    void Advance();
    // The copies of the saved level's row; a missing row keeps them as saved.
    void Load() override;

    void Serialize(engine::save::Archive& ar) override;

private:
    int32_t lv = 0;
    int32_t capacity = 0;
    int32_t baitCount = 0;
};

}  // namespace Halvoran
