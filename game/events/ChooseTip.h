#pragma once
// The panel of the toast form in which an event is played: the event's title, text and icon above one
// button per option. While it is up game time is paused and random events are blocked; the last choice
// of an event closes it and lets time run again.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/tasks/Routine.h"
#include "framework/ui/game/UIRoot.h"

namespace engine {
class CanvasGroup;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace Halvoran {

class EventItemLogic;
class EventOption;

class ChooseTip : public UIRoot {
public:
    static constexpr const char* kOptionTemplate = "ui/EventOption.json";
    static constexpr float kFadeSeconds = 0.5f;

    engine::Text* txtTitle = nullptr;
    engine::Text* txtDesc = nullptr;
    engine::RectTransform* iconRim = nullptr;
    engine::Image* icon = nullptr;
    engine::RectTransform* optionContent = nullptr;
    engine::RectTransform* content = nullptr;
    std::vector<engine::Ref<EventOption>> options;

    void Init();
    // Returns at once; the buttons are made one after the other. An event shown while the panel is up
    // keeps the title of the first, and its buttons replace the earlier ones.
    void ShowTip(const std::shared_ptr<EventItemLogic>& logic);
    // Fades every button but `op`, then runs `ac` half a second later.
    engine::Routine HideOtherOption(engine::Ref<EventOption> op, std::function<void()> ac);
    // What the last choice of an event does: the event flag goes, time runs and practice gains again.
    void CloseAsLastChoice();

private:
    engine::Task<> CreateOptions(std::shared_ptr<EventItemLogic> logic, int run);

    engine::CanvasGroup* group = nullptr;
    // Each show counts up; buttons still being made for an older show are dropped.
    int showRun = 0;
};

}  // namespace Halvoran
