#pragma once
// One super entry of a super equipment: the condition it counts and the id of the entry row whose
// rewards it pays.
#include <cstdint>
#include <memory>
#include <utility>

namespace engine::save {
class Archive;
}
namespace Halvoran::Config {
struct SEquipEntryData;
}

namespace Halvoran {

class SEEntryLogic;

class SEquipEntryLogic {
public:
    SEquipEntryLogic();

    // Never null: a save from before conditions were kept reads a fresh one.
    const std::shared_ptr<SEEntryLogic>& EntryCondition();
    void SetEntryCondition(std::shared_ptr<SEEntryLogic> v) { entryCondition = std::move(v); }
    int32_t Id() const { return id; }
    void SetId(int32_t v) { id = v; }

    void Init(const Config::SEquipEntryData& row);

    void Serialize(engine::save::Archive& ar);

private:
    std::shared_ptr<SEEntryLogic> entryCondition;
    int32_t id = 0;
};

}  // namespace Halvoran
