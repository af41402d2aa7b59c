/*
 * Answers the EffectWndSetEffect message by passing one of two anchors bound in InstallField to
 * the callback carried in the request, so the sender gets its anchor without holding this form.
 */
#include "game/mainui/EffectWnd.h"

#include "engine/ui/RectTransform.h"
#include "framework/ui/MessageReceiver.h"
#include "framework/ui/UIFormType.h"
#include "game/mainui/SetEffectPara.h"

namespace Halvoran {

namespace {
using Corvane::Framework::Runtime::HotFix::UI::MessageReceiver;
using Corvane::Framework::Runtime::HotFix::UI::UIFormType;
}  // namespace

void EffectWnd::RegisterType() {
    UIFormType::Register<EffectWnd>();
}

void EffectWnd::InstallField() {
    UIFormRoot::InstallField();
    Bind(m_AimAtkRectTransform, "AimAtk");
    Bind(m_LeftRectTransform, "AimAtk/Left");
    Bind(m_RightRectTransform, "AimAtk/Right");
}

void EffectWnd::OnInit(const std::any& userData) {
    UIFormRoot::OnInit(userData);
    RegisterUIMessageReceiver("EffectWndSetEffect", MessageReceiver::Of(this, &EffectWnd::SetEffect));
}

void EffectWnd::SetEffect(const SetEffectPara& para) {
    // The callback is the one way to return an anchor, so a request without it ends here.
    if (!para.TransAc()) return;
    switch (para.CurType()) {
        case EffectType::AiderAtkLeft:
            para.TransAc()(m_LeftRectTransform);
            break;
        case EffectType::AiderAtkRight:
            para.TransAc()(m_RightRectTransform);
            break;
        default:
            // The callback still runs for other kinds, so it must accept a null anchor.
            para.TransAc()(nullptr);
            break;
    }
}

}  // namespace Halvoran
