#pragma once
// The main windows of the navigation bar, by the numbers its messages carry.
#include <cstdint>

namespace Halvoran {

enum class WndName : int32_t {
    None = -1,
    PracticeWnd = 0,
    PlayerStatusWnd = 1,
    BattleWnd = 2,
    DynamicWnd = 3,
    MissionWnd = 4,
    AttributeWnd = 5,
    SectWnd = 6,
    SocialWnd = 7,
    EffectWnd = 8,
    FrontWnd = 9,
    HomeWnd = 10,
    SacrificeWnd = 11,
    EnvironmentWnd = 12,
    ShopWnd = 13,
    MainWnd = 14,
    End = 15,
};

}  // namespace Halvoran
