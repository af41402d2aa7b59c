#pragma once
// The duel reward tip: the texts of the duel attribute rewards just granted, one a line, on a small
// panel that grows in and can only be dismissed once it has fully appeared.
#include <any>
#include <string>

#include "framework/ui/game/UIFormRoot.h"

namespace engine {
class Button;
class CanvasGroup;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace Halvoran {

class ApoRewardTip : public UIFormRoot {
public:
    static constexpr int kSortingOrder = 12805;
    static constexpr float kAniSeconds = 0.15f;

    // Opens the tip over the current form with the text; an empty text opens nothing.
    static void Show(const std::string& text);

    engine::Text* m_InfoText = nullptr;
    engine::Button* m_BkgButton = nullptr;
    engine::CanvasGroup* m_RimCanvasGroup = nullptr;
    engine::RectTransform* m_RimRectTransform = nullptr;
    engine::Image* m_TitleImage = nullptr;

    void InstallField() override;
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;

    void ShowAni(bool isShow);
};

}  // namespace Halvoran
