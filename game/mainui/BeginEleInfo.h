#pragma once
// An element row kept for creation layouts: the element's name on the row itself and a bar, child
// "Process", whose width follows the value, with the value written on it.
#include "config/tables/HomeEnums.h"
#include "engine/tween/Tweener.h"
#include "framework/ui/game/UIRoot.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

namespace Halvoran {

class BeginEleInfo : public UIRoot {
public:
    static constexpr float kBarUnit = 10;
    static constexpr float kBarHeight = 35;
    static constexpr float kBarSeconds = 0.2f;

    engine::RectTransform* process = nullptr;
    engine::Text* txtValue = nullptr;
    engine::Text* txtEle = nullptr;

    void Init();

    Config::ElementType EleType() const { return eleType; }
    void SetEleType(Config::ElementType type);
    float EleValue() const { return eleValue; }
    // Stops the bar where it is and grows or shrinks it to the new value.
    void SetEleValue(float value);
    void RefreshInfo(Config::ElementType type, float v);

private:
    Config::ElementType eleType{};
    float eleValue = 0;
    engine::Tweener changeTween;
};

}  // namespace Halvoran
