#pragma once
// The survive form's two banners: the round's title that fills in, shows "round N" and fades away
// before its bolt comes, and the note of whether the last bolt was blocked.
#include <functional>
#include <string>

#include "engine/tween/Sequence.h"
#include "framework/ui/game/UIRoot.h"

namespace engine {
class CanvasGroup;
class Image;
class Text;
}  // namespace engine

namespace Halvoran {

class SurviveRoundTip : public UIRoot {
public:
    static constexpr float kFillSeconds = 0.3f;
    static constexpr float kShowSeconds = 0.2f;
    static constexpr float kStaySeconds = 1.0f;
    static constexpr float kFadeSeconds = 0.3f;

    engine::Image* title = nullptr;
    engine::Text* txtRoundInfo = nullptr;

    void Init();
    void ResetState();
    // Runs `ac` when the banner has faded away, 1.6 s on.
    void ShowTip(int round, std::function<void()> ac);

private:
    engine::Image* image_ = nullptr;
    engine::CanvasGroup* group_ = nullptr;
    engine::Sequence show_;
};

class SurviveClickInfo : public UIRoot {
public:
    static constexpr float kShowSeconds = 0.3f;
    static constexpr float kStaySeconds = 0.7f;
    static constexpr float kFadeSeconds = 0.3f;

    engine::Text* clickInfo = nullptr;

    void Init();
    void ResetState();
    void ShowTip(const std::string& info);

private:
    engine::Image* image_ = nullptr;
    engine::Sequence show_;
};

}  // namespace Halvoran
