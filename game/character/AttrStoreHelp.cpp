/*
 * Entry creates and pads an entry for writing, while Cell looks it up without inserting, so
 * reading leaves the store and its order unchanged.
 */
#include "game/character/AttrStoreHelp.h"

namespace Halvoran {

std::vector<double>& AttrStoreHelp::Entry(AttrStore& store, Config::AttributeType type) {
    std::vector<double>& entry = store[type];
    if (entry.size() < 2) entry.resize(2, 0.0);
    return entry;
}

double AttrStoreHelp::Cell(const AttrStore& store, Config::AttributeType type, int index) {
    auto it = store.find(type);
    if (it == store.end() || static_cast<int>(it->second.size()) <= index) return 0;
    return it->second[index];
}

}  // namespace Halvoran
