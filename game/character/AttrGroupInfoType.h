#pragma once
// The six status rows of the player status display, in the order they are laid out.
#include <string>

namespace Halvoran {

enum class AttrGroupInfoType { Exp = 0, ExpInc = 1, Life = 2, LifeInc = 3, Money = 4, MoneyInc = 5 };

inline constexpr AttrGroupInfoType kAttrGroupInfoTypes[] = {
    AttrGroupInfoType::Exp,     AttrGroupInfoType::ExpInc, AttrGroupInfoType::Life,
    AttrGroupInfoType::LifeInc, AttrGroupInfoType::Money,  AttrGroupInfoType::MoneyInc};

// The member name; a row's object is named after it.
inline std::string AttrGroupInfoTypeName(AttrGroupInfoType type) {
    switch (type) {
        case AttrGroupInfoType::Exp:
            return "Exp";
        case AttrGroupInfoType::ExpInc:
            return "ExpInc";
        case AttrGroupInfoType::Life:
            return "Life";
        case AttrGroupInfoType::LifeInc:
            return "LifeInc";
        case AttrGroupInfoType::Money:
            return "Money";
        case AttrGroupInfoType::MoneyInc:
            return "MoneyInc";
    }
    return std::to_string(static_cast<int>(type));
}

}  // namespace Halvoran
