#pragma once
// A stand-point count: a number, a stand-point name and its rim. Init binds them; nothing fills them.
#include "config/model/ConfigEnums.h"
#include "framework/ui/game/UIRoot.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Halvoran {

class CloudGameSpCount : public UIRoot {
public:
    engine::Text* txtCount = nullptr;
    engine::Image* imgSpRim = nullptr;
    engine::Text* txtSp = nullptr;

    void Init(Config::StandPoint sp);
};

}  // namespace Halvoran
