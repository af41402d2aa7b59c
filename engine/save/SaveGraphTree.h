#pragma once
// The save graph written the older way, through a json tree and its CBOR encoder. Saves are written
// directly now; this stays as the reference the direct writer must match byte for byte.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/save/SaveGraph.h"

namespace engine::save::detail {

std::vector<std::uint8_t> WriteRootThroughTree(const RootFn& write, std::string* error);

}  // namespace engine::save::detail
