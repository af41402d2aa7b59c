#pragma once
// An attribute store: per attribute [flat, percent] amounts of one source, in the order first written.
#include <vector>

#include "config/model/ConfigEnums.h"
#include "engine/save/OrderedMap.h"

namespace Halvoran {

using AttrStore = engine::OrderedMap<Config::AttributeType, std::vector<double>>;

// Reads and writes the two cells of a store entry, so a short or missing entry never breaks a reader.
class AttrStoreHelp {
public:
    // The entry of type, created as [0, 0] when missing (and padded to two cells).
    static std::vector<double>& Entry(AttrStore& store, Config::AttributeType type);
    // Cell 0 (flat) or 1 (percent); 0 when the entry or the cell is missing.
    static double Cell(const AttrStore& store, Config::AttributeType type, int index);
};

}  // namespace Halvoran
