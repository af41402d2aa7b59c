#pragma once
// One option button of the choice tip. Without an option it is the placeholder "……", which closes the
// event like a last option.
#include <optional>
#include <string>

#include "engine/core/Ref.h"
#include "framework/ui/game/UIRoot.h"
#include "game/events/OptionsPara.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace Halvoran {

class ChooseTip;

class EventOption : public UIRoot {
public:
    static constexpr const char* kPlaceholder = "……";

    engine::Text* txtInfo = nullptr;
    engine::Image* imgChosen = nullptr;

    const std::optional<OptionsPara>& GetOptionsPara() const { return optionsPara; }

    void Init(ChooseTip* tip, std::optional<OptionsPara> para);
    void RefreshInfo();
    // The player chose this button: it is disabled at once, the others fade, and half a second later the
    // option runs.
    void Choose();
    void Fade();
    void SetInfo(const std::string& text);
    void SetClickState(bool state);

private:
    OptionsPara::Action chooseAction;
    engine::Ref<ChooseTip> chooseTip;
    std::optional<OptionsPara> optionsPara;
    engine::Button* button = nullptr;
};

}  // namespace Halvoran
