#pragma once
// A row of the gongfa bag's learnt list: the skill's picture, quality rim, name and tags. A tap folds the
// bag away.
#include <memory>

#include "framework/ui/game/UIRoot.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Halvoran {

class SkillLogic;

class LearntGongfaUI : public UIRoot {
public:
    const std::shared_ptr<SkillLogic>& CurLogic() const { return curLogic; }

    engine::Image* iconBkg = nullptr;
    engine::Image* mainIcon = nullptr;
    engine::Image* iconRim = nullptr;
    engine::Text* txtName = nullptr;
    engine::Text* txtQuality = nullptr;
    engine::Text* txtTag = nullptr;

    void Init();
    void RefreshInfo(std::shared_ptr<SkillLogic> logic);

private:
    std::shared_ptr<SkillLogic> curLogic;
};

}  // namespace Halvoran
