#pragma once
// One chain of the chain trial: it fades in on its position and twinkles; each tap counts, and at its
// count it fades out and asks its form to take it back. When play is over every chain still standing
// withdraws at once.
#include "framework/ui/game/UIRoot.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class Transform;
}  // namespace engine

namespace Halvoran {

class CloudGameSuoLian : public UIRoot {
public:
    static constexpr const char* kHeadTapKey = "[CloudGameSuoLian.ac27e608ba7f403eac0debce759b048f]";
    static constexpr const char* kMaskTapKey = "[CloudGameSuoLian.6ba44f4bdc4b4257577ba2dc9e53ee28]";
    static constexpr const char* kTwinkleGroup = "CloudGameSuoLian";

    engine::Button* btnClick = nullptr;
    engine::RectTransform* btnClickRect = nullptr;
    engine::Button* btnSuoTou = nullptr;
    engine::Transform* transSuo = nullptr;
    engine::RectTransform* rectTransformSuo = nullptr;
    engine::Image* imgSuoLian = nullptr;
    engine::RectTransform* rectTransform = nullptr;
    engine::Button* btnSuoTouMask = nullptr;
    engine::GameObject* hitEffect = nullptr;
    float fadeOutTime = 0.2f;
    bool isRetrun = false;
    float reBornTime = 0;

    int Id() const { return id; }
    int MaxClickCount() const { return maxClickCount; }
    int CurClickCount() const { return curClickCount; }
    // Stores at most the maximum; at the maximum the chain breaks.
    void SetCurClickCount(int value);
    bool IsBroken() const { return broken_; }

    void Init(int p, int clickCount, float fadeIn, float fadeOut, float lowestAlpha, float twinkle,
              float reborn);
    void SLClick();
    void MaskClick();
    void ShowCountSliderAni();
    // At the end of play a standing chain withdraws on the next frame.
    void Update() override;

private:
    void BindParts();
    void Break();
    void StartTwinkle(float t, float a);
    int id = 0;
    int maxClickCount = 10;
    int curClickCount = 0;
    bool broken_ = false;
    int setUp_ = 0;
};

}  // namespace Halvoran
