#pragma once
// Typed asset references name their asset by GUID: 32 hexadecimal digits, with or without the 8-4-4-4-12
// dashes.
#include <string_view>

namespace engine {

bool IsGuidText(std::string_view text);

}  // namespace engine
