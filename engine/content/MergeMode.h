#pragma once
// How the assets of several keys combine: those of any key, or those of every key.
#include <cstdint>

namespace engine {

enum class MergeMode : uint8_t { Union, Intersection };

}  // namespace engine
