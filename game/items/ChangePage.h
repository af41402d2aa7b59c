#pragma once
// A numbered page button of the bag window.
#include <functional>

#include "framework/ui/game/UIRoot.h"

namespace Halvoran {

class ChangePage : public UIRoot {
public:
    engine::Text* txtPage = nullptr;
    engine::Image* image = nullptr;

    // Shows num + 1; a click plays the button sound and runs the action. False (logged) without "Text".
    bool Init(int num, std::function<void()> action);
    // "Page_1" while its page is shown, else "Page_0".
    void ChangeSprite(bool isClick);

private:
    std::function<void()> clickAction;
};

}  // namespace Halvoran
