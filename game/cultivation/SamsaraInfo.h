#pragma once
// The samsara info widget: shown in place of the button that opens it, which comes back when it hides.
#include "framework/ui/game/UIRoot.h"

namespace engine {
class Button;
}

namespace Halvoran {

class SamsaraInfo : public UIRoot {
public:
    engine::Button* btnShowInfo = nullptr;

    // Keeps the button that opens the widget; it may be none.
    void Init(engine::Button* btn);
    void Show();
    void Hide();
};

}  // namespace Halvoran
