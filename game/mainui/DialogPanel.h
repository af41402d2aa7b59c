#pragma once
// The story dialogue: a mysterious speaker on the left and the former life on the right, a text box
// that types each line out over a second, the speaker's name and a bouncing arrow. A tap completes the
// line being typed, the next tap starts the next one, and a tap after the last runs the finish action
// and closes. One line can open the super-equipment choice, whose pick is echoed into the text box.
// Game time is fully paused while it is shown.
#include <any>
#include <functional>
#include <string>
#include <vector>

#include "engine/tween/Tweener.h"
#include "framework/ui/game/UIFormRoot.h"
#include "game/mainui/DialogPara.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace Halvoran {

class ArrowTipAni;

class DialogPanel : public UIFormRoot {
public:
    static constexpr int kSortingOrder = 12000;
    static constexpr float kTypeSeconds = 1.0f;
    static constexpr float kRoleSeconds = 0.3f;
    static constexpr float kSpeakingScale = 1.5f;
    static constexpr float kSilentGrey = 94.0f / 255.0f;
    static constexpr float kArrowDistance = 10;

    static void RegisterType();
    // Which scene of the super-equipment dialog table a new life hears.
    static int DialogId(int samsaraCount, int cloudLv, int cloudLvCount);

    engine::Image* m_LeftRoleImage = nullptr;
    engine::RectTransform* m_LeftRoleRectTransform = nullptr;
    engine::Image* m_RightRoleImage = nullptr;
    engine::RectTransform* m_RightRoleRectTransform = nullptr;
    engine::Text* m_InfoText = nullptr;
    ArrowTipAni* m_ArrowArrowTipAni = nullptr;
    engine::Button* m_InfoBkgButton = nullptr;
    engine::Text* m_NameText = nullptr;

    bool IsLeft() const { return isLeft; }
    int CurIndex() const { return curIndex; }
    const std::vector<DialogLogic>& Dialogs() const { return dialogs; }
    bool IsShowInfoAni() const { return isShowInfoAni; }
    const DialogRole& LeftRole() const { return left; }
    const DialogRole& RightRole() const { return right; }

    void InstallField() override;
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(const std::any& userData, const std::function<void()>& closeComplete) override;

    void ContinueDialog();
    void SpeakWords(const DialogLogic& line);
    void ResetRole();
    void SetInfo();
    // Shows the text at once and turns to the right speaker ("DialogPanelRefreshInfo").
    void RefreshInfo(const std::string& text);
    void ChangeRoleAni(bool left, bool needJudge);
    void CreateDialogLogic(const std::string& text, bool isLeft, bool startChoose);

private:
    void OnTap();
    void OpenChoice();
    // A scene without lines has nothing to speak: it ends as if read, on the next frame.
    void EndWithoutLines();
    void SetRole(engine::Image* image, engine::RectTransform* rect, bool speaking, bool right, bool animate);

    bool isLeft = false;
    int curIndex = 0;
    std::vector<DialogLogic> dialogs;
    bool isShowInfoAni = false;
    std::function<void()> finishAc;
    DialogRole left;
    DialogRole right;
    bool isChooseSEquip = false;
    engine::Tweener infoTween;
    // Bumped by each opening and closing: a late end of an older opening does nothing.
    int run_ = 0;
};

}  // namespace Halvoran
