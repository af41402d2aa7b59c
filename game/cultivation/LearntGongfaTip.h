#pragma once
// The notice of a newly learnt gongfa on the overlay: its icon, quality rim, name and description. A tap
// hides it.
#include <string>

#include "framework/ui/game/UIRoot.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Halvoran {

class GongfaLogic;

class LearntGongfaTip : public UIRoot {
public:
    engine::Image* iconBkg = nullptr;
    engine::Image* iconMain = nullptr;
    engine::Image* iconRim = nullptr;
    engine::Text* txtName = nullptr;
    engine::Text* txtState = nullptr;
    engine::Text* txtTag = nullptr;
    engine::Text* txtType = nullptr;
    engine::Text* txtDesc = nullptr;

    // "LV_" and the quality's member name.
    static std::string RimSpriteName(int quality);

    void Init();
    void Show(const GongfaLogic& logic);
    void Hide();
};

}  // namespace Halvoran
