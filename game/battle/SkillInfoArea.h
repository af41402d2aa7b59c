#pragma once
// The skill detail area of the gongfa bag: pictures, quality rim, name, tags, description and whether the
// skill is active or passive.
#include <memory>

#include "framework/ui/game/UIRoot.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Halvoran {

class SkillLogic;

class SkillInfoArea : public UIRoot {
public:
    engine::Image* iconBkg = nullptr;
    engine::Image* iconMain = nullptr;
    engine::Image* iconRim = nullptr;
    engine::Text* txtName = nullptr;
    engine::Text* txtState = nullptr;
    engine::Text* txtTag = nullptr;
    engine::Text* txtType = nullptr;
    engine::Text* txtDesc = nullptr;

    void Init();
    // No skill hides the area.
    void Show(const std::shared_ptr<SkillLogic>& skill);
    void ChangeInfoState(bool state);
};

}  // namespace Halvoran
