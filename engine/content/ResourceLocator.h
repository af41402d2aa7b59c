#pragma once
// A source of locations, listed with every key it answers to (addresses and labels).
#include <string>
#include <vector>

namespace engine {

struct ResourceLocator {
    std::string locatorId;  // the catalog's name
    std::vector<std::string> keys;
};

}  // namespace engine
