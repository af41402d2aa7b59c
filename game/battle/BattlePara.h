#pragma once
// What "BattleWndBattleBeginAni" hands the battle window: the leaders of its left and right sides.
#include <memory>

namespace Halvoran {

class CharacterLogic;

class BattlePara {
public:
    std::shared_ptr<CharacterLogic> left;
    std::shared_ptr<CharacterLogic> right;

    const std::shared_ptr<CharacterLogic>& LeftCharacter() const { return left; }
    const std::shared_ptr<CharacterLogic>& RightCharacter() const { return right; }

    BattlePara& SetLeft(std::shared_ptr<CharacterLogic> value) {
        left = std::move(value);
        return *this;
    }
    BattlePara& SetRight(std::shared_ptr<CharacterLogic> value) {
        right = std::move(value);
        return *this;
    }
};

}  // namespace Halvoran
