#pragma once
// A tab of the gongfa bag: selected tabs stand on the front layer in dark text, the others behind in white.
#include <functional>

#include "engine/core/Math.h"
#include "framework/ui/game/UIRoot.h"

namespace engine {
class Text;
class Transform;
}  // namespace engine

namespace Halvoran {

enum class ButtonState : int { Selected = 0, UnSelected = 1 };

class ChangeBag : public UIRoot {
public:
    ButtonState State() const { return state; }

    engine::Text* txtInfo = nullptr;

    void Init(std::function<void()> ac, engine::Transform* front, engine::Transform* back);
    void ChangeState(ButtonState s);

private:
    std::function<void()> clickAction;
    engine::Vector3 prePos{};
    ButtonState state = ButtonState::UnSelected;
    engine::Transform* frontTrans = nullptr;
    engine::Transform* backTrans = nullptr;
};

}  // namespace Halvoran
