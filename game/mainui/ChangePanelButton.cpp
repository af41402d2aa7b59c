/*
 * Turns a click on one navigation button into a window switch. The unlock check runs first and
 * shows its own toast on refusal; otherwise ShowWnd posts the window's name to the bar, or opens
 * the shop directly. Init must run before clicks count, since it looks up the child widgets and
 * attaches the listener.
 */
#include "game/mainui/ChangePanelButton.h"

#include <any>
#include <string>

#include "config/model/ConfigDataMgr.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/audio/AudioComponent.h"
#include "framework/audio/LibSounds.h"
#include "framework/core/CoreMain.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/ui/UIComponent.h"
#include "framework/ui/game/IGameMgr.h"
#include "game/battle/BattleMgr.h"
#include "game/common/GameText.h"
#include "game/common/TipPara.h"
#include "game/common/UiPost.h"
#include "game/common/WidgetChild.h"
#include "game/core/GameMgrHooks.h"
#include "game/mainui/ChangePanelForms.h"
#include "game/player/PlayerLogic.h"

namespace Halvoran {
namespace {

using Corvane::Framework::Runtime::CoreMain;
using Corvane::Framework::Runtime::Audio::LibSounds;
using Corvane::Framework::Runtime::HotFix::CoreHotFix;

constexpr const char* kLockedKey = "[ChangePanelButton.e98f0d80029454b3c340b9bb10d17a00]";

}  // namespace

// Calling this again with another window is fine: the listener reads curWnd at click time, and
// wired_ stops a second listener that would make each click run twice.
void ChangePanelButton::Init(WndName wnd) {
    tip = WidgetChild<engine::Image>(this, "Tip");
    icon = WidgetChild<engine::Image>(this, "Icon");
    imgChoose = WidgetChild<engine::Image>(this, "Choose");
    txtName = WidgetChild<engine::Text>(this, "Name");
    curWnd = wnd;
    if (wired_) return;
    if (engine::Button* button = gameObject()->GetComponent<engine::Button>()) {
        button->onClick().AddListener([this] { OnClicked(); });
        wired_ = true;
    } else {
        engine::Log::Error(gameObject()->name() + ": a main-window button without a Button");
    }
}

void ChangePanelButton::OnClicked() {
    PlaySound(LibSounds::NormalButton);
    if (JudgeIsUnLocked()) ShowWnd();
    IGameMgr::Current().ResetPreCanExitGameState(true, false);
}

void ChangePanelButton::ShowWnd() {
    // Leaving before SetTipState keeps the red mark lit when a battle blocks the switch.
    if (BattleMgr::InBattleNow()) return;
    SetTipState(false);
    if (curWnd == WndName::ShopWnd) {
        ChangePanelForms::OpenNormalShop();
        return;
    }
    Post("ChangePanelShowSpecificWnd", std::any(curWnd));
}

void ChangePanelButton::ChangeState(bool isChoose) {
    const char* color = isChoose ? kChosenColor : kIdleColor;
    if (txtName) SetColorByHtmlStr(txtName, color);
    if (icon) SetColorByHtmlStr(icon, color);
    if (imgChoose) SetActive(imgChoose, isChoose);
    if (auto* background = gameObject()->GetComponent<engine::Image>()) background->SetEnabled(!isChoose);
}

void ChangePanelButton::SetTipState(bool show) {
    if (tip) SetActive(tip, show);
}

bool ChangePanelButton::JudgeIsUnLocked() const {
    // The -1 marks windows with no level requirement. At HighLv 0 the sect window is refused (0 <
    // 1) while the others pass (0 >= -1). A refusal also shows the toast, so this is no silent
    // query.
    return JudgeUnlockHelp(curWnd == WndName::SectWnd ? 1 : -1);
}

bool ChangePanelButton::JudgeUnlockHelp(int lv) {
    const auto& player = PlayerLogic::Current();
    if (player && player->HighLv() >= lv) return true;
    // Without a player only negative levels pass, so the sect button stays locked then.
    if (!player && lv < 0) return true;
    std::string name = ConfigDataMgr::GetPracticeLvNameByLv(lv, player ? player->CloudLv() : 0);
    const std::string text = GameText::Format("ChangePanelButton", kLockedKey, {name});
    if (CoreHotFix::UI)
        CoreHotFix::UI->SendUIMessage("TipPanelShowTip",
                                      std::any(TipPara().SetInfo(text).SetNeedNote(false)));
    return false;
}

}  // namespace Halvoran
