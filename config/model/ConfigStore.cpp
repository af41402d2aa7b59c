/*
 * Holds one process-wide slot per ConfigType value, each sharing ownership of its table. Get and
 * Register reach a slot through SlotOf, while Count and Clear walk the whole array.
 */
#include "config/model/ConfigStore.h"

#include <array>
#include <utility>

#include "config/model/ConfigTable.h"

namespace Halvoran::Config {
namespace {

// Indexed by value + 1, so that a lookup is one step.
std::array<std::shared_ptr<ConfigTable>, kConfigTypeEnd + 1>& Slots() {
    static std::array<std::shared_ptr<ConfigTable>, kConfigTypeEnd + 1> slots;
    return slots;
}

std::shared_ptr<ConfigTable>* SlotOf(ConfigType type) {
    int at = static_cast<int>(type) + 1;
    // None (-1) maps to slot 0 and BFLevelConfig (96) to slot 97, the last of 98; numbers outside
    // that range get null.
    if (at < 0 || at >= static_cast<int>(Slots().size())) return nullptr;
    return &Slots()[static_cast<std::size_t>(at)];
}

}  // namespace

std::shared_ptr<ConfigTable> ConfigStore::Get(ConfigType type) {
    auto* slot = SlotOf(type);
    return slot ? *slot : nullptr;
}

bool ConfigStore::Register(ConfigType type, std::shared_ptr<ConfigTable> table) {
    auto* slot = SlotOf(type);
    // Refusing null tables means a successful Register always raises Count() by one.
    if (!slot || *slot || !table) return false;
    *slot = std::move(table);
    return true;
}

int ConfigStore::Count() {
    int n = 0;
    for (const auto& slot : Slots()) n += slot ? 1 : 0;
    return n;
}

void ConfigStore::Clear() {
    for (auto& slot : Slots()) slot.reset();
}

}  // namespace Halvoran::Config
