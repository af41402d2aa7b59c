#pragma once
// The furnace's small widgets: the two slots a herb goes into (ReadyHerbSlot), one entry of the herb list
// (ChooseHerb), the finish panel (RefineFinishInfo), the slots' refine light (RefineEle) and the listener
// on the alchemy animation (FurnacePanelHelp), whose end event hands the result back to the furnace.
#include <functional>
#include <memory>
#include <string>

#include "engine/anim/IAnimationEventReceiver.h"
#include "engine/core/Math.h"
#include "framework/ui/game/UIRoot.h"

namespace engine {
class Animator;
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace Halvoran {

class ElixirLogic;
class HerbLogic;

class ReadyHerbSlot : public UIRoot {
public:
    engine::Button* button = nullptr;
    engine::Image* imgRim = nullptr;
    engine::Image* imgEle = nullptr;
    engine::RectTransform* iconLight = nullptr;
    engine::Image* imgIcon = nullptr;
    engine::Image* imgRefineEle = nullptr;
    engine::Animator* refineEleAnimator = nullptr;
    std::shared_ptr<HerbLogic> curLogic;

    void Init();
    // Shows the herb, or empties the slot with none; every change asks the furnace to recount the years.
    void SetHerb(std::shared_ptr<HerbLogic> herb);
    bool IsEmpty() const { return curLogic == nullptr; }
    // Back to choosing: the refine light hidden, the slot empty, its frame fading in.
    void ResetState();

private:
    void OnClick();
};

class ChooseHerb : public UIRoot {
public:
    engine::Button* button = nullptr;
    engine::Image* imgRim = nullptr;
    engine::Image* imgIcon = nullptr;
    engine::RectTransform* iconLight = nullptr;
    engine::Image* imgElement = nullptr;
    engine::RectTransform* chooseTip = nullptr;
    std::shared_ptr<HerbLogic> curLogic;
    bool isChoose = false;

    void Init();
    void Show(std::shared_ptr<HerbLogic> herb);
    void SetChoose(bool choose);

private:
    void OnClick();
};

class RefineFinishInfo : public UIRoot {
public:
    engine::Image* imgIcon = nullptr;
    engine::Text* txtName = nullptr;
    engine::Text* txtYears = nullptr;
    engine::Text* txtOverTip = nullptr;
    engine::Vector2 prePos{0, 0};

    void Init();
    void ShowInfo(bool success, const std::shared_ptr<ElixirLogic>& elixir, double years);
    void HideInfo();
};

class RefineEle : public UIRoot, public engine::IAnimationEventReceiver {
public:
    std::function<void()> finish;
    bool OnAnimationEvent(const std::string& function, const engine::AnimationEventArg& arg) override;
};

class FurnacePanelHelp : public engine::Component, public engine::IAnimationEventReceiver {
public:
    bool OnAnimationEvent(const std::string& function, const engine::AnimationEventArg& arg) override;
};

}  // namespace Halvoran
