#pragma once
// The coverage of one rendered text run: one alpha byte per pixel, rows from the top.
#include <cstdint>
#include <vector>

namespace engine {

struct TextMask {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> alpha;
};

}  // namespace engine
