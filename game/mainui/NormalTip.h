#pragma once
// One floating (Normal) or banner (News) toast. The two templates in the toast form are never shown
// themselves: each toast is a copy that runs its own animation and destroys itself, leaving by
// itself after its duration or, when it needs a tap, at the next touch.
#include <functional>
#include <string>

#include "framework/ui/game/UIRoot.h"
#include "game/common/TipPara.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Halvoran {

class NormalTip : public UIRoot {
public:
    engine::Text* txtNormalTip = nullptr;
    std::function<void()> finishAction;
    float duration = 0.6f;
    bool needClick = false;
    bool isCheckClick = false;
    TipType type = TipType::Normal;
    // The text shown and whether it went to the notes: a repeat posted while this copy shows is held.
    std::string info;
    bool noted = false;

    void Init();
    // Takes the para's text, duration, finish action and tap flag, shows the toast and animates it.
    void ShowTip(const TipPara& para);
    // Rises by 20 units, then fades out or waits for a tap.
    void NormalTipAni();
    // Grows to full height, then shrinks away or waits for a tap.
    void NewsTipAni();

protected:
    void Update() override;

private:
    void AfterShown();
    void Leave();
    void CloseOnTouch();
    void Finish(bool resumeTime);
    void FadeOut(float seconds, float delay, std::function<void()> done);
    void Shrink(float seconds, float delay, std::function<void()> done);

    engine::Image* background_ = nullptr;
};

}  // namespace Halvoran
