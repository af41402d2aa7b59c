#pragma once
// A reward icon with its quality rim, as the battle end tip lists the rewards won.
#include <cstdint>
#include <memory>

#include "framework/ui/game/UIRoot.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

namespace Halvoran {

class RewardImg : public UIRoot {
public:
    engine::Image* icon = nullptr;

    // The icon shows sprite; the widget's own image ends up as the rim of quality lv.
    void Init(int32_t lv, std::shared_ptr<engine::Sprite> sprite);
};

}  // namespace Halvoran
