#pragma once
// The topmost screen mask opened at start-up: an empty form whose canvas stays above every other form.
#include "framework/ui/game/UIFormRoot.h"

namespace Halvoran {

class IOSMask : public UIFormRoot {
public:
    static constexpr int kSortingOrder = 18000;

    static void RegisterType();

    void OnInit(const std::any& userData) override;
};

}  // namespace Halvoran
