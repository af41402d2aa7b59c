/*
 * Shows what a temple offering costs and starts it, leaving check and charge to the offering
 * window. Enter posts the question; a yes opens the process form, whose finish action posts the
 * offering and closes this panel. OnOpen and OnClose are a pair: the time pause and the back-key
 * entry set by the first are undone by the second.
 */
#include "game/events/TemplePanel.h"

#include <cmath>
#include <memory>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/audio/LibSounds.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/ui/UIComponent.h"
#include "framework/ui/UIFormType.h"
#include "framework/ui/game/BackKey.h"
#include "framework/ui/game/IGameMgr.h"
#include "game/common/BagCommon.h"
#include "game/common/GameText.h"
#include "game/events/SacrificeParas.h"
#include "game/events/SacrificeRules.h"
#include "game/mainui/ProcessAni.h"
#include "game/mainui/ProcessPara.h"
#include "game/player/PlayerLogic.h"

namespace Halvoran {
namespace {

using Config::ConsumableType;
using Corvane::Framework::Runtime::Audio::LibSounds;
using Corvane::Framework::Runtime::HotFix::CoreHotFix;
using Corvane::Framework::Runtime::HotFix::UI::OpenMode;
using namespace BagCommon;

constexpr const char* kNotEnoughKey = "[TemplePanel.4277a49c321c10638420656656fc9422]";
constexpr const char* kCostKey = "[TemplePanel.386dde77bf14f208bab2fd2c7673b84c]";
constexpr const char* kMoneyKey = "[TemplePanel.801a598a81ed21d05d4ac1ce55b909ee]";

void CloseForm() {
    if (CoreHotFix::UI) CoreHotFix::UI->Close<TemplePanel>();
}

}  // namespace

void TemplePanel::InstallField() {
    UIFormRoot::InstallField();
    Bind(m_EnterButton, "Rim/Enter");
    Bind(m_MoneyText, "Rim/MoneyRim/Money");
    Bind(m_CostMoneyText, "Rim/MoneyRim/CostMoney");
    Bind(m_CloseButton, "Rim/Close");
}

void TemplePanel::OnInit(const std::any& userData) {
    UIFormRoot::OnInit(userData);
    PinSortingOrder(kSortingOrder);
    m_CloseButton->onClick().AddListener([] {
        PlaySound(LibSounds::CloseButton);
        CloseForm();
    });
    m_EnterButton->onClick().AddListener([this] { Enter(); });
    // Keeps the amounts current while the panel exists; OnOpen draws the first values itself.
    if (const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current())
        moneyLink_.Connect(player->OnMoney, [this](double money) { ShowMoney(money); });
}

void TemplePanel::OnOpen(const std::any& userData) {
    UIFormRoot::OnOpen(userData);
    // Every opening must be matched by OnClose, which sets this state back to false.
    IGameMgr::Current().ChangeTimePauseState(true);
    if (const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current()) ShowMoney(player->Money());
    PushBackKey(*this, [](TemplePanel& form) {
        // The back key takes the entry off the stack once this returns.
        form.backKeyPushed_ = false;
        // Pressing the button gives the back key the same sound and closing path as a click. The
        // flag is cleared first because OnClose reads it, and would otherwise take a second entry
        // off the stack.
        form.m_CloseButton->Press();
    });
    backKeyPushed_ = true;
}

void TemplePanel::OnClose(const std::any& userData, const std::function<void()>& closeComplete) {
    UIFormRoot::OnClose(userData, closeComplete);
    IGameMgr::Current().ChangeTimePauseState(false);
    // Closed by its buttons: the back-key entry pushed on opening comes off here.
    if (backKeyPushed_) IGameMgr::Current().ResetPreCanExitGameState(true, false);
    // Reset so that a later close without a new push removes nothing.
    backKeyPushed_ = false;
}

void TemplePanel::ShowMoney(double money) {
    if (IsDestroyed()) return;
    // Uses the same limit that Judge passes on: 999 shows the not-enough text, while 1000 shows a
    // cost.
    if (money < SacrificeRules::kLeastOffering)
        SetText(m_CostMoneyText, GameText::GS(kNotEnoughKey));
    else
        SetText(m_CostMoneyText, GameText::Format("TemplePanel", kCostKey, {std::ceil(money * kShownShare)}));
    // Drawn in both cases, so the player sees the money held even when it is too little.
    SetText(m_MoneyText, GameText::Format("TemplePanel", kMoneyKey, {money}));
}

void TemplePanel::Enter() {
    PlaySound(LibSounds::NormalButton);
    // Captures nothing, so it stays valid if the panel is gone when the answer comes; closing goes
    // through the UI manager and not through this object.
    auto answer = [](bool affordable) {
        if (!affordable || !CoreHotFix::UI) return;
        CoreHotFix::UI->Open<ProcessAni>(
            OpenMode::Cover, std::any(ProcessPara().SetAniType(ProcessAniType::Sacrifice).SetFinishAction([] {
                // Money is taken only now, after the process form. The share is therefore of the
                // money held at this moment, not of the sum that was checked.
                Post("SacrificeWndSacrifice", std::any(SacrificeTypePara()
                                                           .SetConsumableType(ConsumableType::Money)
                                                           .SetSacrificeType(Config::SacrificeType::Temple)));
                CloseForm();
            })));
    };
    // Only asks; the rest of the flow runs from the answer, so a refusal leaves this panel open
    // and nothing charged.
    Post("SacrificeWndJudgeSacrifice",
         std::any(JudgeSacrificePara().SetConType(ConsumableType::Money).SetFinish(answer)));
}

}  // namespace Halvoran
