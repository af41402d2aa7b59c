#include "game/mainui/IOSMask.h"

#include "engine/ui/Canvas.h"
#include "framework/ui/UIFormType.h"

namespace Halvoran {

void IOSMask::RegisterType() {
    Corvane::Framework::Runtime::HotFix::UI::UIFormType::Register<IOSMask>();
}

void IOSMask::OnSortOrderChanged(int sortOrder) {
    UIFormRoot::OnSortOrderChanged(sortOrder);
    if (engine::Canvas* canvas = Canvas()) canvas->SetSortingOrder(kSortingOrder);
}

}  // namespace Halvoran
