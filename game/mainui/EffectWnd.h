#pragma once
// The effect overlay: lends its two screen anchors to effects that other forms place over the screen,
// such as an aider's attack in battle. It does not pause game time and pushes no back-key action.
#include <any>

#include "framework/ui/game/UIFormRoot.h"

namespace engine {
class RectTransform;
}

namespace Halvoran {

class SetEffectPara;

class EffectWnd : public UIFormRoot {
public:
    // Makes the form known by name.
    static void RegisterType();

    engine::RectTransform* m_AimAtkRectTransform = nullptr;
    engine::RectTransform* m_LeftRectTransform = nullptr;
    engine::RectTransform* m_RightRectTransform = nullptr;

    void InstallField() override;
    void OnInit(const std::any& userData) override;

    // The left or right anchor for the two aider kinds, no anchor for the others.
    void SetEffect(const SetEffectPara& para);
};

}  // namespace Halvoran
