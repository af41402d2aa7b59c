#pragma once
// A light ball of the light-ball trial: it fades in where it is placed, stays a moment and fades out; a
// tap before it has gone sends it shrinking to the collection point. Either way it then asks its form,
// once per set-up, to take it back.
#include "engine/core/Math.h"
#include "engine/ui/EventHandlers.h"
#include "framework/ui/game/UIRoot.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

namespace Halvoran {

class CloudGameGuangQiu : public UIRoot, public engine::IPointerDownHandler {
public:
    static constexpr const char* kReturnMessage = "CloudGame_5ReturnGQToPool";

    engine::Image* imgGuangQiu = nullptr;
    engine::RectTransform* rect = nullptr;
    bool isLast = false;
    bool isClicked = false;
    bool isReturned = false;

    void Init(bool last, float exitTime, float clickedFadeTime, float notClickedFadeTime);
    void OnPointerDown(engine::PointerEventData& e) override;
    // Once the time is over every ball still out asks to go back at once.
    void Update() override;

    bool IsLast() const { return isLast; }
    bool IsClicked() const { return isClicked; }
    engine::RectTransform* Rect() const { return rect; }
    // Set up and not yet handed back: on screen for the player.
    bool IsOut() const { return live_ && !isReturned; }

    // What a tap does; the pointer calls it too.
    void Tap();
    // Asks the form to take the ball back, at most once per set-up.
    void AskReturn();

private:
    void Bind();
    float clickedFade_ = 0.2f;
    bool live_ = false;
    int setUp_ = 0;
};

}  // namespace Halvoran
