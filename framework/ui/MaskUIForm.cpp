/*
 * Binds the mask's background image and sets its color together with whether it catches raycasts;
 * without an image, SetColor does nothing.
 */
#include "framework/ui/MaskUIForm.h"

#include "engine/ui/Image.h"

namespace Corvane::Framework::Runtime::HotFix::UI {

void MaskUIForm::InstallField() {
    UIFormBase::InstallField();
    Bind(m_Background, "");
}

void MaskUIForm::SetColor(engine::Color color, bool rayCast) {
    if (!m_Background) return;
    m_Background->SetColor(color);
    m_Background->SetRaycastTarget(rayCast);
}

}  // namespace Corvane::Framework::Runtime::HotFix::UI
