/*
 * Registers a plain form and pins its canvas at 18000, against 13500 for the loading form.
 */
#include "game/mainui/IOSMask.h"

#include "framework/ui/UIFormType.h"

namespace Halvoran {

void IOSMask::RegisterType() {
    Corvane::Framework::Runtime::HotFix::UI::UIFormType::Register<IOSMask>();
}

void IOSMask::OnInit(const std::any& userData) {
    UIFormRoot::OnInit(userData);
    PinSortingOrder(kSortingOrder);
}

}  // namespace Halvoran
