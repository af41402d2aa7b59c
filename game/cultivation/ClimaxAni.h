#pragma once
// The climax of a life, played once when the player breaks through at the top practice level of the top
// cloud level: three scenes of the player's figure with texts the player taps through.
#include <any>
#include <functional>
#include <string>
#include <vector>

#include "framework/ui/game/UIFormRoot.h"

namespace engine {
class Button;
class CanvasGroup;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace Halvoran {

enum class ClimaxAniStep : int { First = 0, Second = 1, Third = 2 };

class ClimaxAni : public UIFormRoot {
public:
    static constexpr int kSortingOrder = 13500;
    static constexpr float kFade = 0.5f;
    static constexpr float kTyping = 0.5f;

    static void RegisterType();

    engine::Image* m_MaskImage = nullptr;
    engine::RectTransform* m_FirstFXRectTransform = nullptr;
    engine::RectTransform* m_ThirdFXRectTransform = nullptr;
    engine::RectTransform* m_SecondFXRectTransform = nullptr;
    engine::Button* m_InfoBkgButton = nullptr;
    engine::Text* m_InfoText = nullptr;
    engine::Image* m_Me_1Image = nullptr;
    engine::Image* m_Me_0Image = nullptr;
    engine::Image* m_HeadImage = nullptr;
    engine::CanvasGroup* m_ClimaxAniCanvasGroup = nullptr;
    std::vector<std::string> firstAniWords, secondAniWords, thirdAniWords;
    ClimaxAniStep curStep = ClimaxAniStep::First;
    int curIndex = 0;
    bool isShowInfo = false;

    void InstallField() override;
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(const std::any& userData, const std::function<void()>& closeComplete) override;

    void SetPlayerIcon();
    void ResetAni();
    // The tap on the text box.
    void NextStep();
    // Mask in, run ac, mask out.
    void MaskAni(std::function<void()> ac);
    // Types one text into the box.
    void ShowWordsAniHelp(const std::string& info);

private:
    const std::vector<std::string>& WordsOf(ClimaxAniStep step) const;
    engine::RectTransform* SceneOf(ClimaxAniStep step) const;
    void CloseSelf();
};

}  // namespace Halvoran
