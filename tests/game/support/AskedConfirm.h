#pragma once
// The confirm dialog a rule asked for, read from the UI component whether or not the form's template
// loads in the test.
#include <any>

#include "framework/core/hotfix/CoreHotFix.h"
#include "framework/ui/UIComponent.h"
#include "game/common/ConfirmPara.h"
#include "game/mainui/ConfirmPanel.h"

namespace game_test_support {

// The record of the standing confirm dialog; null when none was asked for (or it was answered).
inline const Halvoran::ConfirmPara* AskedConfirm() {
    auto* ui = Corvane::Framework::Runtime::HotFix::CoreHotFix::UI;
    const std::any* parameter = ui ? ui->OpenParameter<Halvoran::ConfirmPanel>() : nullptr;
    return parameter ? std::any_cast<Halvoran::ConfirmPara>(parameter) : nullptr;
}

// Closes the standing dialog, as an answer does, so a later ask is seen anew.
inline void CloseConfirm() {
    if (auto* ui = Corvane::Framework::Runtime::HotFix::CoreHotFix::UI) ui->Close<Halvoran::ConfirmPanel>();
}

}  // namespace game_test_support
