#pragma once
// The bag window. Its two class-wide rules are used across the game: which rewards need a free bag slot
// and which item types stack in one slot.
namespace Halvoran::Config {
enum class ItemType : int;
enum class RewardType : int;
}  // namespace Halvoran::Config

namespace Halvoran {

class AirBag {
public:
    // Values outside the named kinds (negative ones too) need a slot.
    static bool IsRealItem(Config::RewardType type);
    // Only Box and Material.
    static bool JudgeItemCanHeap(Config::ItemType type);
};

}  // namespace Halvoran
