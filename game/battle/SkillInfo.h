#pragma once
// The tooltip of a skill on the overlay: a box beside the tapped skill button with the skill's icon,
// quality rim, name and description. A tap anywhere on it hides it.
#include "framework/ui/game/UIRoot.h"

namespace engine {
class Button;
class Image;
class Text;
class Transform;
}  // namespace engine

namespace Halvoran {

class SkillUI;

class SkillInfo : public UIRoot {
public:
    engine::Text* txtName = nullptr;
    engine::Image* imgIcon = nullptr;
    engine::Transform* infoBkg = nullptr;
    engine::Button* btnUpload = nullptr;
    engine::Button* btnForget = nullptr;
    SkillUI* curSkillui = nullptr;
    engine::Text* txtDesc = nullptr;
    engine::Text* txtUpload = nullptr;
    engine::Image* iconBkg = nullptr;
    engine::Image* rim = nullptr;

    void Init();
    void SetInfoPos(engine::Transform* trans);
    void RefreshInfo(SkillUI* ui);
};

}  // namespace Halvoran
