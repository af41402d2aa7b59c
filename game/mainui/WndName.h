#pragma once
// The main windows of the navigation bar, by the numbers its messages carry.
#include <cstdint>

namespace Halvoran {

enum class WndName : int32_t {
    None = -1,
    SocialWnd = 7,
    MainWnd = 14,
};

}  // namespace Halvoran
