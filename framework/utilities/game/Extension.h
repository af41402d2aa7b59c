#pragma once
// Extension operations of the utilities library on lists, ranges and identifiers.
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "framework/utilities/RuntimeUtilities/Random.h"

namespace CorvaneUtility::Runtime {

class Extension {
public:
    // A uniform pick; the list must hold at least one item (callers test for an empty list first).
    template <typename List>
    static auto& GetRandom(List& list) {
        return list[static_cast<std::size_t>(
            RuntimeUtilities::Random::GetRandom(static_cast<int>(list.size())))];
    }
    // range.x <= value <= range.y.
    static bool IsInRange(engine::Vector2 range, float value) { return range.x <= value && value <= range.y; }
    // Only letters, digits (of any script, so Chinese characters count as letters) and "_", without
    // leading digits; may be empty.
    static std::string ConvertToAlphanumeric(std::string_view input);
};

}  // namespace CorvaneUtility::Runtime
