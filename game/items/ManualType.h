#pragma once
// The pages of the item handbook; also the parameter the handbook is opened with.
namespace Halvoran {

enum class ManualType : int {
    Equip = 0,
    SuperEquip = 1,
    Fish = 2,
};

}  // namespace Halvoran
