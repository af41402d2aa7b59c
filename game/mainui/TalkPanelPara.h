#pragma once
// The payload of the character window's talk scene: the player on the left, the partner on the right,
// the partner's favour and whether the partner is dead; the scene picks its lines by the last two.
#include <memory>
#include <string>
#include <utility>

#include "engine/core/Component.h"
#include "framework/ui/game/UIRoot.h"

namespace engine {
class Image;
class Transform;
}  // namespace engine

namespace Halvoran {

class CharacterLogic;

class TalkPanelPara {
public:
    const std::shared_ptr<CharacterLogic>& LeftRole() const { return leftRole; }
    const std::shared_ptr<CharacterLogic>& RightRole() const { return rightRole; }
    float Favor() const { return favor; }
    bool IsDead() const { return isDead; }
    TalkPanelPara& SetLeftRole(std::shared_ptr<CharacterLogic> value) {
        leftRole = std::move(value);
        return *this;
    }
    TalkPanelPara& SetRightRole(std::shared_ptr<CharacterLogic> value) {
        rightRole = std::move(value);
        return *this;
    }
    TalkPanelPara& SetFavor(float value) {
        favor = value;
        return *this;
    }
    TalkPanelPara& SetIsDead(bool value) {
        isDead = value;
        return *this;
    }

private:
    std::shared_ptr<CharacterLogic> leftRole;
    std::shared_ptr<CharacterLogic> rightRole;
    float favor = 0;
    bool isDead = false;
};

// One side of the talk area: the speaker's portrait and where its speech bubble goes.
class TalkRole : public UIRoot {
public:
    std::shared_ptr<CharacterLogic> curCharacter;
    engine::Image* icon = nullptr;
    engine::Transform* bubblePos = nullptr;

    void Init();
};

// Declared for talk texts; the talk scene reads its lines from the social table instead.
class TalkConfig : public engine::Component {};

struct TalkItemData {
    int id = 0;
    std::string Info;
};

}  // namespace Halvoran
