/*
 * Turns UI messages into calls on four child widgets and one re-parenting helper. InstallField
 * must have bound the widget pointers before OnInit runs, because OnInit initialises each widget
 * through them without a test and then registers one receiver per message name. From then on a
 * sender needs no pointer to this form: it posts a name with a payload, and the matching method
 * passes the payload to its widget.
 */
#include "game/mainui/DynamicWnd.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "framework/ui/MessageReceiver.h"
#include "framework/ui/UIFormType.h"
#include "game/battle/SkillInfo.h"
#include "game/battle/SkillUI.h"
#include "game/character/BuffInfo.h"
#include "game/cultivation/GongfaInfo.h"
#include "game/cultivation/GongfaLogic.h"
#include "game/cultivation/LearntGongfaTip.h"
#include "game/cultivation/XinfaLogic.h"
#include "game/cultivation/XinfaUI.h"
#include "game/events/EventBuffUI.h"

namespace Halvoran {

using Corvane::Framework::Runtime::HotFix::UI::MessageReceiver;
using Corvane::Framework::Runtime::HotFix::UI::UIFormType;

void DynamicWnd::RegisterType() {
    UIFormType::Register<DynamicWnd>();
}

void DynamicWnd::InstallField() {
    UIFormRoot::InstallField();
    BindWidget(m_GongfaInfoGongfaInfo, "GongfaInfo");
    BindWidget(m_LearntGongfaTipLearntGongfaTip, "LearntGongfaTip");
    BindWidget(m_SkillInfoSkillInfo, "SkillInfo");
    BindWidget(m_BuffInfoBuffInfo, "BuffInfo");
}

void DynamicWnd::OnInit(const std::any& userData) {
    UIFormRoot::OnInit(userData);
    // At 12850 the overlay lies above the dialogue at 12000 and below the loading form at 13500.
    PinSortingOrder(kSortingOrder);
    m_GongfaInfoGongfaInfo->Init();
    m_SkillInfoSkillInfo->Init();
    RegisterUIMessageReceiver("DynamicWndShowGongfaInfo",
                              MessageReceiver::Of(this, &DynamicWnd::ShowGongfaInfo));
    RegisterUIMessageReceiver("DynamicWndShowSkillInfo",
                              MessageReceiver::Of(this, &DynamicWnd::ShowSkillInfo));
    m_LearntGongfaTipLearntGongfaTip->Init();
    m_BuffInfoBuffInfo->Init();
    RegisterUIMessageReceiver("DynamicWndShowLearntGongfaTip",
                              MessageReceiver::Of(this, &DynamicWnd::ShowLearntGongfaTip));
    RegisterUIMessageReceiver("DynamicWndShowBuffInfo", MessageReceiver::Of(this, &DynamicWnd::ShowBuffInfo));
    RegisterUIMessageReceiver("DynamicWndHideBuffInfo", MessageReceiver::Of(this, &DynamicWnd::HideBuffInfo));
    RegisterUIMessageReceiver("DynamicWndSetTransToDynamicWnd",
                              MessageReceiver::Of(this, &DynamicWnd::SetTransToDynamicWnd));
}

void DynamicWnd::ShowGongfaInfo(XinfaUI* const& ui) {
    // The cast yields null when the logic is not a XinfaLogic, just as a missing ui does. Both
    // cases end in the warning and leave the tooltip as it was.
    auto xinfa = ui ? std::dynamic_pointer_cast<XinfaLogic>(ui->Logic()) : nullptr;
    if (!xinfa) {
        engine::Log::Warning("DynamicWnd: an art tooltip asked for without an art");
        return;
    }
    // The window state is switched on last, once position and content both belong to this art.
    m_GongfaInfoGongfaInfo->SetInfoPos(ui->transform());
    m_GongfaInfoGongfaInfo->RefreshInfo(*xinfa);
    m_GongfaInfoGongfaInfo->SetWndState(true);
}

void DynamicWnd::ShowSkillInfo(SkillUI* const& ui) {
    if (!ui) return;
    m_SkillInfoSkillInfo->SetInfoPos(ui->transform());
    m_SkillInfoSkillInfo->RefreshInfo(ui);
    m_SkillInfoSkillInfo->SetWndState(true);
}

void DynamicWnd::ShowLearntGongfaTip(const std::shared_ptr<GongfaLogic>& logic) {
    if (logic) m_LearntGongfaTipLearntGongfaTip->Show(*logic);
}

void DynamicWnd::ShowBuffInfo(EventBuffUI* const& ui) {
    m_BuffInfoBuffInfo->Show(ui);
}

void DynamicWnd::HideBuffInfo() {
    m_BuffInfoBuffInfo->Hide();
}

void DynamicWnd::SetTransToDynamicWnd(engine::Transform* const& trans) {
    engine::GameObject* root = EngineObject();
    // The null test on trans has to stand first, since the last test reads through it.
    if (!trans || !root || trans->gameObject()->IsDestroyed()) return;
    // The widget becomes a child of this form's root, and nothing here gives it back to its former
    // parent.
    trans->gameObject()->SetParent(root);
}

}  // namespace Halvoran
