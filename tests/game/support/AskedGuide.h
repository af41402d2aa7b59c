#pragma once
// The guide a rule asked for, read from the UI component whether or not the guide form's template loads
// in the test.
#include <any>

#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/ui/UIComponent.h"
#include "game/missions/GuidePanel.h"

namespace game_test_support {

// The standing guide request; null when none was asked for (or the guide form closed).
inline const Halvoran::GuidePara* AskedGuide() {
    auto* ui = Corvane::Framework::Runtime::HotFix::CoreHotFix::UI;
    const std::any* parameter = ui ? ui->OpenParameter<Halvoran::GuidePanel>() : nullptr;
    return parameter ? std::any_cast<Halvoran::GuidePara>(parameter) : nullptr;
}

// Closes the standing guide form, so a later ask is seen anew.
inline void CloseGuide() {
    if (auto* ui = Corvane::Framework::Runtime::HotFix::CoreHotFix::UI) ui->Close<Halvoran::GuidePanel>();
}

}  // namespace game_test_support
