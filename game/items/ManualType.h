#pragma once
// The pages of the item handbook.
namespace Halvoran {

enum class ManualType : int {
    Equip = 0,
};

}  // namespace Halvoran
