/*
 * Opens one of two forms from a small menu and blocks the other entry meanwhile. A press opens the
 * form and switches off the opposite button; a UI message later switches it on again through
 * EnableAimButton. The hall adds its back key entry only on an opening that passes false, and its
 * close button resets both the entries and the exit state.
 */
#include "game/sect/SectHallPanel.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/audio/LibSounds.h"
#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/resources/ResMgr.h"
#include "framework/ui/MessageReceiver.h"
#include "framework/ui/UIComponent.h"
#include "framework/ui/game/BackKey.h"
#include "framework/ui/game/IGameMgr.h"
#include "game/common/BagCommon.h"
#include "game/sect/SectChallengePanel.h"
#include "game/sect/SectInfoDetail.h"

namespace Halvoran {
namespace {

using Corvane::Framework::Runtime::Audio::LibSounds;
using Corvane::Framework::Runtime::HotFix::CoreHotFix;
using Corvane::Framework::Runtime::HotFix::UI::MessageReceiver;

}  // namespace

void SectHallPanel::InstallField() {
    UIFormRoot::InstallField();
    Bind(m_CloseButton, "Close");
    // Button and image come from the same node, so OnInit can put the localized sprite on the
    // button's own picture.
    Bind(m_SectDetailButton, "Content/SectDetail");
    Bind(m_SectDetailImage, "Content/SectDetail");
    Bind(m_SectMemberButton, "Content/SectMember");
    Bind(m_SectMemberImage, "Content/SectMember");
    Bind(m_TitleImage, "Content/Title");
}

void SectHallPanel::OnInit(const std::any& userData) {
    UIFormRoot::OnInit(userData);
    PinSortingOrder(kSortingOrder);
    m_SectDetailButton->onClick().AddListener([this] { OnDetail(); });
    m_SectMemberButton->onClick().AddListener([this] { OnMember(); });
    m_CloseButton->onClick().AddListener([this] { OnCloseButton(); });
    RegisterUIMessageReceiver("SectHallPanelEnableAimButton",
                              MessageReceiver::Of(this, &SectHallPanel::EnableAimButton));
    if (ResMgr* res = ResMgr::Instance()) {
        res->SetLocalizedSprite(m_TitleImage, kTitleSprite, true);
        res->SetLocalizedSprite(m_SectDetailImage, kDetailSprite, true);
        res->SetLocalizedSprite(m_SectMemberImage, kMemberSprite, true);
    }
}

void SectHallPanel::OnOpen(const std::any& userData) {
    UIFormRoot::OnOpen(userData);
    // Only the sect window's opening: the details form reopens the hall with true and adds no second entry.
    const bool* fromWindow = std::any_cast<bool>(&userData);
    // Missing data or data of another type also stops here; only an explicit false adds the entry.
    if (!fromWindow || *fromWindow) return;
    PushBackKey(*this, &SectHallPanel::m_CloseButton, BackKeyClick::Listeners);
}

void SectHallPanel::EnableAimButton(const bool& isFirst) {
    engine::Button* button = isFirst ? m_SectDetailButton : m_SectMemberButton;
    if (button) button->SetInteractable(true);
}

void SectHallPanel::OnDetail() {
    BagCommon::PlaySound(LibSounds::NormalButton);
    // Leaving before the members button is switched off matters: with no form opened, no closing
    // form would send the message that switches it on again.
    if (!CoreHotFix::UI) return;
    CoreHotFix::UI->Open<SectInfoDetail>();
    m_SectMemberButton->SetInteractable(false);
}

void SectHallPanel::OnMember() {
    BagCommon::PlaySound(LibSounds::NormalButton);
    if (!CoreHotFix::UI) return;
    CoreHotFix::UI->Open<SectChallengePanel>();
    m_SectDetailButton->SetInteractable(false);
}

// Either button may be off at this point, so both are switched on for the next opening.
void SectHallPanel::OnCloseButton() {
    m_SectDetailButton->SetInteractable(true);
    m_SectMemberButton->SetInteractable(true);
    BagCommon::PlaySound(LibSounds::CloseButton);
    if (CoreHotFix::UI) CoreHotFix::UI->Close<SectHallPanel>();
    IGameMgr::Current().ResetPreCanExitGameState(true, false);
}

}  // namespace Halvoran
