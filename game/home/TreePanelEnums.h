#pragma once
// The tree window's pages, its top-rim states and the steps of its bury chooser.
#include <cstdint>

namespace Halvoran {

enum class TreePanelPage : int32_t { Bury = 0, Cultivate = 1, Change = 2 };
// Selects the top-rim sprite "TreeTopRim_<n>".
enum class TreePanelState : int32_t { TreeInfo = 0, Bury = 1 };
enum class BuryPanelState : int32_t { Close = 0, ChooseItem = 1, ChooseSlot = 2 };

}  // namespace Halvoran
