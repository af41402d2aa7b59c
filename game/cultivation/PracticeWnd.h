#pragma once
// The practice window, first behind the navigation bar: the body and spiritual-root ladders with their
// bars and rises, the cap notices, the breakthrough button (the materials panel, the way out of a cloud
// level, the climax at the very top), the cloud trial, and the way to the arts learnt.
#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/ui/game/UIFormRoot.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace Halvoran {

class GotXinfaPanel;
class UpgradeAni;

class PracticeWnd : public UIFormRoot {
public:
    static constexpr float kBarTween = 0.3f;

    static void RegisterType();

    bool hidePauseUpgrade = false;
    GotXinfaPanel* m_GotXinfaPanelGotXinfaPanel = nullptr;
    engine::Text* m_BodyLvText = nullptr;
    engine::Button* m_LgUpLvButton = nullptr;
    UpgradeAni* m_LgUpLvUpgradeAni = nullptr;
    engine::Text* m_LgLvText = nullptr;
    engine::Button* m_BodyUpLvButton = nullptr;
    UpgradeAni* m_BodyUpLvUpgradeAni = nullptr;
    engine::Text* m_BodyEffectText = nullptr;
    engine::Text* m_LgEffectText = nullptr;
    engine::Text* m_BodyNextText = nullptr;
    engine::Image* m_BodyProcessImage = nullptr;
    engine::Button* m_UpgradeLvButton = nullptr;
    engine::Text* m_UpBodyInfoText = nullptr;
    engine::RectTransform* m_BodyUpNeedRectTransform = nullptr;
    engine::RectTransform* m_LbLineRectTransform = nullptr;
    engine::RectTransform* m_BodyRectTransform = nullptr;
    engine::RectTransform* m_LinggenRectTransform = nullptr;
    engine::Text* m_LgNextText = nullptr;
    engine::Image* m_LgProcessImage = nullptr;
    engine::Text* m_UpLinggenInfoText = nullptr;
    engine::RectTransform* m_UpLinggenInfoRectTransform = nullptr;
    engine::RectTransform* m_UpBodyInfoRectTransform = nullptr;
    engine::RectTransform* m_LgUpNeedRectTransform = nullptr;
    engine::RectTransform* m_NormalUpLvRectTransform = nullptr;
    engine::RectTransform* m_EndUpLvRectTransform = nullptr;
    engine::Button* m_PauseUpgradeButton = nullptr;
    // Opens the gongfa bag.
    engine::Button* m_GongfaBagButton = nullptr;

    void InstallField() override;
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnRelease() override;

    void InitBodyAndLinggen();
    void OnBodyLv(int lv);
    void OnLinggenLv(int lv);
    void OnCurExp(double pre, double now);
    void ShowUpButton(const double& exp);
    double GetUpBodyNeed(int lv) const;
    double GetUpLinggenNeed(int lv) const;
    bool JudgeCanUpgradeXinfa() const;
    void UpBodyLvClick();
    void UpLinggenClick();
    void ShowUpgradeTip();
    void InitLimitTip();
    void ShowUpTipInfo(bool isBody, bool isLimit);
    void HideUpTip();
    void PauseUpgrade();
    void HidePauseUpgradeBtn();
    void HideUpgradeLvButton();
    void HidePauseUpgradeButton();

    // A bar's fill at x of need: full when nothing is needed (the top of a ladder costs 0).
    static float BarFill(double x, double need);
    // The progress line of a ladder: x (at most the need) over the need.
    static std::string ProgressLine(double x, double need, const std::string& needText);

private:
    void BodyUpClick();
    void LinggenUpClick();
    void UpgradeLvClick();
    void PauseUpgradeClick();
    void ShowBar(bool isBody, float x);
    void Subscribe();
    void DropSubscriptions();
    std::string NeedString(double need) const;

    std::vector<std::function<void()>> unsubscribe_;
};

}  // namespace Halvoran
