#pragma once
// The pieces of the inspiration game: a circle whose rim shrinks towards it (a tap while the rim matches
// the circle scores most), and the short label that shows what a tap earned.
#include <functional>

#include "config/model/ConfigEnums.h"
#include "framework/ui/game/UIRoot.h"
#include "game/battle/ExtraGameType.h"

namespace engine {
class Button;
class CanvasGroup;
class Image;
class RectTransform;
}  // namespace engine

namespace Halvoran {

class ClickCircle : public UIRoot {
public:
    static constexpr const char* kResultMessage = "InspirationPanelShowClickResultAni";
    static constexpr const char* kDisableMessage = "InspirationPanelDisableOtherClickCircle";
    // The rim's scale when the circle is set up; it shrinks to nothing over kRimSeconds.
    static constexpr float kRimStartScale = 1.6f;
    static constexpr float kRimSeconds = 0.8f;
    static constexpr float kFadeInSeconds = 0.3f;
    static constexpr float kGoodFrom = 0.4f;
    static constexpr float kGoodTo = 0.55f;

    // Points and sound of a tap at rim scale `s`; `cloud` for the cloud game's variant.
    struct Judged {
        int points = 0;
        int sound = 0;
        bool success = false;
    };
    static Judged Judge(float s, bool cloud);

    engine::Image* imgTip = nullptr;
    engine::Image* imgRim = nullptr;
    engine::Button* button = nullptr;
    int curScore = 0;
    ExtraGameType gameType = ExtraGameType::Normal;
    Config::StandPoint curStandPoint = Config::StandPoint::Normal;

    void Init(ExtraGameType tmpType, Config::StandPoint tmpStandPoint);
    void Show();
    bool JudgeClick();
    void OverAni(bool isSuccess);
    // Adds a few points and practice experience for `year` years; nothing in the game calls it.
    void AddExp(int year);

    // The rim's scale now; whether the circle takes a tap now; whether it has reported its points.
    float RimScale() const;
    bool Tappable() const;
    bool Reported() const { return reported_; }
    void Tap();
    engine::RectTransform* Rect() const;

private:
    void BindParts();
    bool reported_ = false;
};

class InspirationClickResult : public UIRoot {
public:
    // The label's picture for the points of a tap.
    static const char* SpriteFor(int points);

    engine::Image* imgResult = nullptr;
    engine::CanvasGroup* canvasGroup = nullptr;
    std::function<void()> OnShowResultAni;

    void Init(int score);
    void ShowResultAni(std::function<void()> ac);
};

}  // namespace Halvoran
