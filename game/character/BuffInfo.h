#pragma once
// The tooltip of an event buff on the overlay: a box beside the pressed buff icon with what the buff
// does. It opens towards the middle of the screen, so it never leaves the edge it stands at.
#include "framework/ui/game/UIRoot.h"

namespace engine {
class Text;
class Transform;
}  // namespace engine

namespace Halvoran {

class EventBuffUI;

class BuffInfo : public UIRoot {
public:
    static constexpr const char* kNoDescKey = "[BuffInfo.58109f007f56da2c61bf8f06e99821f3]";

    engine::Transform* infoBkg = nullptr;
    engine::Text* txtDesc = nullptr;

    void Init();
    void Show(EventBuffUI* ui);
    void SetInfoPos(engine::Transform* trans);
    void Hide();
};

}  // namespace Halvoran
