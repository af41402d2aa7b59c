#pragma once
// The panel of the toast form in which an event is played: the event's title, text and icon above its
// option buttons. The option buttons come with the event options; until then the panel shows the
// event's title and text.
#include <memory>

#include "framework/ui/game/UIRoot.h"

namespace engine {
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace Halvoran {

class EventItemLogic;

class ChooseTip : public UIRoot {
public:
    engine::Text* txtTitle = nullptr;
    engine::Text* txtDesc = nullptr;
    engine::RectTransform* iconRim = nullptr;
    engine::Image* icon = nullptr;
    engine::RectTransform* optionContent = nullptr;
    engine::RectTransform* content = nullptr;

    void Init();
    // Returns at once; an event shown while the panel is up keeps the title of the first.
    void ShowTip(const std::shared_ptr<EventItemLogic>& logic);
};

}  // namespace Halvoran
