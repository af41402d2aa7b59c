#pragma once
// One row of the reward tip: the received thing's icon inside its quality rim, its name and its count.
#include "framework/ui/game/UIRoot.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Halvoran {

class RewardInfoPara;

class RewardTipItem : public UIRoot {
public:
    engine::Image* imgIcon = nullptr;
    engine::Text* txtTitle = nullptr;
    engine::Text* txtCount = nullptr;
    engine::Image* imgRim = nullptr;

    // Experience and money counts are written in large-number notation, every other count as it stands.
    void Init(const RewardInfoPara& para);
};

}  // namespace Halvoran
