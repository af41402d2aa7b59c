#pragma once
// The full-screen mask over everything on wide screens, opened once by the
// game start sequence; its canvas is pinned at the highest order forms use.
#include "framework/ui/UIFormBase.h"

namespace Halvoran {

class WideScreenMask : public Corvane::Framework::Runtime::HotFix::UI::UIFormBase {
public:
    static constexpr int kSortingOrder = 18000;
    void OnSortOrderChanged(int sortOrder) override;
};

}  // namespace Halvoran
