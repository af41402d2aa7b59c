#pragma once
// Caps on what one save load reads; a payload that goes over any of them is refused.
#include <cstddef>

namespace engine::save {

struct Limits {
    std::size_t maxBytes = std::size_t{64} << 20;         // encoded payload size
    std::size_t maxObjects = 1'000'000;                   // shared objects in the graph
    std::size_t maxContainerLength = 10'000'000;          // entries of one list or map
    std::size_t maxStringLength = std::size_t{16} << 20;  // bytes of one text or key
    std::size_t maxDepth = 128;                           // nesting of lists and objects
};

}  // namespace engine::save
