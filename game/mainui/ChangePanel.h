#pragma once
// The navigation bar: the frame over every main window while a life is played. It is the one switch
// between main windows (closing the window left, opening the one asked for), holds the shortcut row
// with the spirit-tree icon and the mountain decor, the speed-up time line and the notes log of the
// life. It draws above the stacked forms and does not pause game time.
#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "framework/ui/game/UIFormRoot.h"
#include "game/mainui/WndName.h"

namespace engine {
class Button;
class CanvasGroup;
class Image;
class RectTransform;
class ScrollRect;
class Text;
}  // namespace engine

namespace Halvoran {

class ChangePanelButton;
class NotePara;
class PanelStatePara;
class PlayerLogic;
enum class MountainType : int;

class ChangePanel : public UIFormRoot {
public:
    static constexpr int kSortingOrder = 10000;
    static constexpr const char* kNoteTemplate = "TestNote";

    static void RegisterType();

    engine::RectTransform* m_UpBtnRectTransform = nullptr;
    engine::Button* m_ShopButton = nullptr;
    engine::Button* m_HomeButton = nullptr;
    engine::Button* m_SacrificeButton = nullptr;
    engine::RectTransform* m_ContentRectTransform = nullptr;
    engine::RectTransform* m_NotePanelRectTransform = nullptr;
    engine::RectTransform* m_btnPanelRectTransform = nullptr;
    ChangePanelButton* m_btnMainChangePanelButton = nullptr;
    ChangePanelButton* m_btnPracticeChangePanelButton = nullptr;
    ChangePanelButton* m_btnMissionChangePanelButton = nullptr;
    ChangePanelButton* m_btnSectChangePanelButton = nullptr;
    ChangePanelButton* m_btnSocialChangePanelButton = nullptr;
    engine::RectTransform* m_BtnPanelBkgRectTransform = nullptr;
    engine::RectTransform* m_NotePanelBkgRectTransform = nullptr;
    engine::Button* m_HangButton = nullptr;
    engine::Image* m_Back_FirstImage = nullptr;
    engine::Image* m_Front_FirstImage = nullptr;
    engine::CanvasGroup* m_SecondMountainCanvasGroup = nullptr;
    engine::CanvasGroup* m_FirstMountainCanvasGroup = nullptr;
    engine::Image* m_Back_SecondImage = nullptr;
    engine::Image* m_Front_SecondImage = nullptr;
    engine::Button* m_PetInfoButton = nullptr;
    engine::RectTransform* m_ViewportRectTransform = nullptr;
    engine::Text* m_SpeedUpTimeText = nullptr;
    engine::Button* m_ExtendTimeButton = nullptr;
    engine::Button* m_TreeButton = nullptr;
    engine::Image* m_CurTreeImage = nullptr;
    engine::RectTransform* m_CurTreeRectTransform = nullptr;
    engine::Button* m_ArcheryEnterButton = nullptr;
    engine::Image* m_BtnPanelBkgImage = nullptr;
    engine::ScrollRect* m_NotePanelScrollRect = nullptr;

    std::vector<ChangePanelButton*> btns;
    std::vector<std::string> notes;
    WndName curWnd = WndName::MainWnd;
    std::vector<engine::Ref<engine::RectTransform>> noteTrans;
    WndName preWnd = WndName::MainWnd;
    bool isFirstMountain = true;

    void InstallField() override;
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnRelease() override;

    void ShowSpecificWnd(WndName wndName);
    void SetPanelStateByWnd();
    void SetPanelState(const PanelStatePara& para);
    void ShowTip(WndName wndName);
    void HideTip(WndName wndName);
    void ShowHomeWnd();
    void ChangeSpeedUpTimeState(bool state);
    void OnSpeedUpTime(float value);
    void SetTreeIcon();
    void RefreshArcheryEnter(bool unused = false);
    void ChangeMountain(MountainType type);
    void InitWnd();

    // The notes log.
    engine::Task<> MakeNotes(NotePara para);
    void SetNoteScroll();
    void RefreshNotePanel();

private:
    // Message handlers.
    void OnShowSpecificWnd(const WndName& wndName);
    void OnShowAimWnd(const WndName& wndName);
    void OnShowPreWnd();
    void OnShowTip(const WndName& wndName);
    void OnHideTip(const WndName& wndName);
    void OnSetPanelState(const PanelStatePara& para);
    void HideBtnBkgImage();
    void OnChangeMountain(const MountainType& type);
    void OnChangeSpeedUpTimeState(const bool& state);
    void OnRefreshArcheryEnter(const std::any& unused);
    void OnMakeNotes(const NotePara& para);

    void WireShortcuts();
    void CloseWndForms(WndName wndName);
    void OpenWndForms(WndName wndName);
    void SubscribeSpeedUp();
    void UnsubscribeSpeedUp();

    int speedUpListener_ = 0;
    // The player whose speed-up event the bar listens to.
    std::weak_ptr<PlayerLogic> speedUpSource_;
};

}  // namespace Halvoran
