#pragma once
// What "ApoBattleWndStealItem" carries: the fighter who used an item, and the item, for the other
// fighter to take.
#include <cstdint>
#include <memory>

namespace Halvoran {

class CharacterLogic;

class ApoStealPara {
public:
    const std::shared_ptr<CharacterLogic>& Logic() const { return logic; }
    int32_t Id() const { return id; }
    ApoStealPara& SetCharacter(std::shared_ptr<CharacterLogic> character) {
        logic = std::move(character);
        return *this;
    }
    ApoStealPara& SetId(int32_t i) {
        id = i;
        return *this;
    }

private:
    std::shared_ptr<CharacterLogic> logic;
    int32_t id = 0;
};

}  // namespace Halvoran
