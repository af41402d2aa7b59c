/*
 * Shows the remaining lifetime beside the price of the offering, and runs the offering through
 * posted messages. While open, the form follows the player's life signal, keeps game time paused
 * and holds a back key entry; OnClose ends all three. Enter asks for a verdict by message, and
 * only a positive answer opens the animation, whose end posts the offering and closes this form.
 */
#include "game/shop/SecretAreaPanel.h"

#include <cmath>
#include <memory>

#include "config/model/ConfigEnums.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/audio/LibSounds.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/ui/UIComponent.h"
#include "framework/ui/UIFormType.h"
#include "framework/ui/game/BackKey.h"
#include "framework/ui/game/IGameMgr.h"
#include "framework/ui/game/LiveForm.h"
#include "game/common/GameText.h"
#include "game/common/UiPost.h"
#include "game/events/SacrificeParas.h"
#include "game/mainui/ProcessAni.h"
#include "game/mainui/ProcessPara.h"
#include "game/player/PlayerLogic.h"

namespace Halvoran {
namespace {

using Config::ConsumableType;
using Corvane::Framework::Runtime::Audio::LibSounds;
using Corvane::Framework::Runtime::HotFix::CoreHotFix;
using Corvane::Framework::Runtime::HotFix::UI::OpenMode;
using Corvane::Framework::Runtime::HotFix::UI::UIFormType;

constexpr const char* kWho = "SecretAreaPanel";
constexpr const char* kNotEnoughKey = "[SecretAreaPanelLogic.8519e02206343e29ab445e0c03c8cc20]";
constexpr const char* kCostKey = "[SecretAreaPanelLogic.5c4157038066a6fec750d403acaf71d4]";
constexpr const char* kLifeKey = "[SecretAreaPanelLogic.eeae14509896023aaa09e42322a92ba5]";

void CloseForm() {
    if (CoreHotFix::UI) CoreHotFix::UI->Close<SecretAreaPanel>();
}

}  // namespace

void SecretAreaPanel::RegisterType() {
    UIFormType::Register<SecretAreaPanel>();
}

void SecretAreaPanel::InstallField() {
    UIFormRoot::InstallField();
    Bind(m_CloseButton, "Rim/Close");
    Bind(m_EnterButton, "Rim/Enter");
    Bind(m_LifeText, "Rim/LifeRim/Life");
    Bind(m_CostLifeText, "Rim/LifeRim/CostLife");
}

void SecretAreaPanel::OnInit(const std::any& userData) {
    UIFormRoot::OnInit(userData);
    PinSortingOrder(kSortingOrder);
    m_CloseButton->onClick().AddListener([] {
        PlaySound(LibSounds::CloseButton);
        CloseForm();
    });
    m_EnterButton->onClick().AddListener([this] { Enter(); });
}

void SecretAreaPanel::OnOpen(const std::any& userData) {
    UIFormRoot::OnOpen(userData);
    IGameMgr::Current().ChangeTimePauseState(true);
    // Without a player the lifetime texts are left as they are.
    if (const std::shared_ptr<PlayerLogic>& player = PlayerLogic::Current()) {
        // The listener holds only a weak reference, so a signal that arrives after the form is
        // gone does nothing.
        std::weak_ptr<UIBase> self = weak_from_this();
        lifeLink_.Connect(player->OnLife, [self](double life) {
            if (auto form = LiveForm<SecretAreaPanel>(self)) form->ShowLife(life);
        });
        // Fills the texts at once instead of waiting for the next life signal.
        ShowLife(player->LifeTime());
    }
    // Pressing the close button gives the back key the same sound and the same closing as a click.
    PushBackKey(*this, [](SecretAreaPanel& form) {
        // The back key takes the entry off the stack once this returns.
        form.backKeyPushed_ = false;
        form.m_CloseButton->Press();
    });
    backKeyPushed_ = true;
}

void SecretAreaPanel::OnClose(const std::any& userData, const std::function<void()>& closeComplete) {
    UIFormRoot::OnClose(userData, closeComplete);
    lifeLink_.Drop();
    IGameMgr::Current().ChangeTimePauseState(false);
    // After a click on the close button the entry is still pushed and is dealt with here. The back
    // key clears the flag before it presses the button, so this step is then skipped.
    if (backKeyPushed_) IGameMgr::Current().ResetPreCanExitGameState(true, false);
    backKeyPushed_ = false;
}

// A life of 999 gets the not-enough text, while 1001 gives 1001 * 0.7 = 700.7, shown rounded up as
// 701. The result is only shown; nothing is taken from the player here.
std::string SecretAreaPanel::CostText(double life) {
    if (life < kLeastLife) return GameText::GS(kNotEnoughKey);
    return GameText::Format(kWho, kCostKey, {std::ceil(life * kShownShare)});
}

std::string SecretAreaPanel::LifeText(double life) {
    return GameText::Format(kWho, kLifeKey, {life});
}

void SecretAreaPanel::ShowLife(double life) {
    if (IsDestroyed()) return;
    SetText(m_CostLifeText, CostText(life));
    SetText(m_LifeText, LifeText(life));
}

void SecretAreaPanel::Enter() {
    PlaySound(LibSounds::NormalButton);
    // The answer captures nothing of the form, so it does not depend on the form still being
    // there. A refusal ends here and leaves the form open.
    auto answer = [](bool enough) {
        if (!enough || !CoreHotFix::UI) return;
        CoreHotFix::UI->Open<ProcessAni>(
            OpenMode::Cover, std::any(ProcessPara().SetAniType(ProcessAniType::Sacrifice).SetFinishAction([] {
                // The offering is posted from the finish action, so the years are not asked for
                // until the animation has ended.
                Post("SacrificeWndSacrifice",
                     std::any(SacrificeTypePara()
                                  .SetConsumableType(ConsumableType::Life)
                                  .SetSacrificeType(Config::SacrificeType::SecretArea)));
                CloseForm();
            })));
    };
    Post("SacrificeWndJudgeSacrifice",
         std::any(JudgeSacrificePara().SetConType(ConsumableType::Life).SetFinish(answer)));
}

}  // namespace Halvoran
