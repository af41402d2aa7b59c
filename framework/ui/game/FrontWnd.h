#pragma once
// A widget that takes objects under itself to bring them in front of (or
// behind) its other children.
#include "framework/ui/game/UIRoot.h"

namespace Halvoran {

class FrontWnd : public UIRoot {
public:
    // The first child is drawn behind its siblings, the last in front.
    void AddTrans(engine::Transform* target, bool isFirst);
};

}  // namespace Halvoran
